// Stage 1 of the loader: relocates this library's relative relocations.
//
// It runs before anything of the library is relocated, so it reads no
// global variable (every access would go through an unrelocated GOT entry),
// calls nothing but stage 2 (whose address is PC-relative, the function
// being hidden) and keeps every table on its own stack.  Loops are written
// out by hand so that the compiler has no reason to call memset.

#include "loader/dso.h"
#include "ppc32/reloc.h"
#include "loader/relr.h"

namespace vela {
[[noreturn]] void loader_stage2(unsigned char *base, size_t *sp);
}

using namespace vela;

extern "C" __attribute__((visibility("hidden"), noreturn, used)) void dlstart_c(size_t *sp,
                                                                                size_t *dynv)
{
    size_t aux[kAuxSlots];
    read_aux(aux_vector_of(sp), aux);
    size_t dyn[kDynSlots];
    for (unsigned i = 0; i < kDynSlots; i++)
        dyn[i] = 0;
    size_t relcount = 0, relacount = 0;  // leading entries known to be relative
    for (size_t *d = dynv; d[0]; d += 2) {
        if (d[0] < kDynSlots)
            dyn[d[0]] = d[1];
        else if (d[0] == DT_RELCOUNT)
            relcount = d[1];
        else if (d[0] == DT_RELACOUNT)
            relacount = d[1];
    }

    // Run as a command, the kernel mapped this file as the program and left
    // AT_BASE 0: the bias is where PT_DYNAMIC landed minus its address.
    unsigned char *base = (unsigned char *)aux[kAtBase];
    if (!base) {
        auto *ph = (const ProgramHeader *)aux[kAtPhdr];
        for (size_t i = 0; i < aux[kAtPhnum]; i++)
            if (ph[i].type == kPtDynamic)
                base = (unsigned char *)dynv - ph[i].vaddr;
    }

    size_t *rel = (size_t *)(base + dyn[DT_REL]);
    size_t n = dyn[DT_RELSZ] / 8;
    if (relcount > n)
        relcount = n;
    for (n -= relcount; relcount; relcount--, rel += 2)
        *(size_t *)(base + rel[0]) += (size_t)base;
    for (; n; n--, rel += 2)
        if ((rel[1] & 0xff) == kRelRelative)
            *(size_t *)(base + rel[0]) += (size_t)base;
    size_t *rela = (size_t *)(base + dyn[DT_RELA]);
    n = dyn[DT_RELASZ] / 12;
    if (relacount > n)
        relacount = n;
    for (n -= relacount; relacount; relacount--, rela += 3)
        *(size_t *)(base + rela[0]) = (size_t)base + rela[2];
    for (; n; n--, rela += 3)
        if ((rela[1] & 0xff) == kRelRelative)
            *(size_t *)(base + rela[0]) = (size_t)base + rela[2];
    apply_relr(base, (const size_t *)(base + dyn[DT_RELR]), dyn[DT_RELRSZ], AnyWord());
    loader_stage2(base, sp);
}
