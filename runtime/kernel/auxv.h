// The auxiliary vector: the keys the library reads, the one table they are
// read into, and the ELF program header that AT_PHDR points at.
//
// The key numbers are <elf.h>'s (tests/headers/abi.c checks them against
// the kernel's).  Every reader of the vector goes through read_aux or
// aux_lookup below, so the table size and the rule that later duplicates
// win are stated once.  Both are inline and touch no global data: loader
// stage 1 calls read_aux before anything is relocated.
#pragma once

#include "runtime/base.h"
#include <elf.h>

namespace vela __attribute__((visibility("hidden"))) {

enum AuxKey : unsigned {
    kAtNull = AT_NULL, kAtPhdr = AT_PHDR, kAtPhent = AT_PHENT, kAtPhnum = AT_PHNUM,
    kAtPagesz = AT_PAGESZ, kAtBase = AT_BASE, kAtEntry = AT_ENTRY, kAtUid = AT_UID,
    kAtEuid = AT_EUID, kAtGid = AT_GID, kAtEgid = AT_EGID, kAtHwcap = AT_HWCAP,
    kAtSecure = AT_SECURE, kAtRandom = AT_RANDOM, kAtExecfn = AT_EXECFN,
    kAtSysinfo = AT_SYSINFO, kAtSysinfoEhdr = AT_SYSINFO_EHDR,
};
// The table keeps the entries with keys below this, which covers every key
// the library reads (the largest is AT_SYSINFO_EHDR).
constexpr unsigned kAuxSlots = 38;
static_assert(kAtSysinfoEhdr < kAuxSlots && kAtExecfn < kAuxSlots);

// The auxiliary vector on the initial stack `sp` the kernel hands a
// process: past argc, the argument vector and the environment, each
// ending in a null word.
inline size_t *aux_vector_of(size_t *sp)
{
    size_t *p = sp + sp[0] + 2;  // the environment
    while (*p)
        p++;
    return p + 1;
}

// Copies every entry of the vector at `auxv` whose key is below kAuxSlots
// into `table` (keys the kernel did not supply read 0; a later duplicate
// wins) and returns a mask with bit k set for each key k below 32 that
// was present, for the readers that must tell "absent" from "0".
inline uint32_t read_aux(const size_t *auxv, size_t (&table)[kAuxSlots])
{
    // A loop, not an initialiser: the compiler must not make it a memset
    // call in loader stage 1.
    for (unsigned i = 0; i < kAuxSlots; i++)
        table[i] = 0;
    uint32_t seen = 0;
    for (const size_t *a = auxv; a[0]; a += 2)
        if (a[0] < kAuxSlots) {
            table[a[0]] = a[1];
            if (a[0] < 32)
                seen |= 1u << a[0];
        }
    return seen;
}

// The value of the entry with `key`, or 0 when there is none.  The kernel
// gives each key at most once, so the walk stops at the first match.
inline size_t aux_lookup(const size_t *auxv, size_t key)
{
    for (; auxv[0]; auxv += 2)
        if (auxv[0] == key)
            return auxv[1];
    return 0;
}

enum PhdrType : unsigned {
    kPtLoad = PT_LOAD, kPtDynamic = PT_DYNAMIC, kPtPhdr = PT_PHDR, kPtTls = PT_TLS,
    kPtGnuStack = PT_GNU_STACK,
};

struct ProgramHeader {
    uint32_t type, offset, vaddr, paddr, filesz, memsz, flags, align;
};
static_assert(sizeof(ProgramHeader) == sizeof(Elf32_Phdr));
static_assert(offsetof(ProgramHeader, vaddr) == offsetof(Elf32_Phdr, p_vaddr));
static_assert(offsetof(ProgramHeader, align) == offsetof(Elf32_Phdr, p_align));

} // namespace vela
