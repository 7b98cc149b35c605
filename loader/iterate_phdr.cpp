// dl_iterate_phdr: each module's load bias, name, program headers and TLS
// block, with the count of dlopen calls that succeeded.  A static program
// has no module list: it reports itself from the auxiliary vector.

#include "loader/dso.h"
#include "threading/thread.h"
#include <link.h>

// The program's dynamic section (in a static program: only a
// position-independent one has it).
extern "C" const Elf32_Dyn _DYNAMIC[] __attribute__((weak, visibility("hidden")));

namespace vela {
namespace {

typedef int (*Callback)(struct dl_phdr_info *, size_t, void *);

void *tls_block(size_t id) { return id ? (char *)self()->dtv[id] - kDtvBias : nullptr; }

int report_static_program(Callback cb, void *data)
{
    auto *phdr = (const Elf32_Phdr *)aux_lookup(libc.auxv, kAtPhdr);
    size_t phnum = aux_lookup(libc.auxv, kAtPhnum);
    uintptr_t base = 0;
    bool tls = false;
    for (size_t i = 0; phdr && i < phnum; i++) {
        if (phdr[i].p_type == PT_PHDR)
            base = (uintptr_t)phdr - phdr[i].p_vaddr;
        // A static position-independent program has no PT_PHDR; its
        // dynamic section, which the link editor names, places it.
        else if (phdr[i].p_type == PT_DYNAMIC && _DYNAMIC && !base)
            base = (uintptr_t)_DYNAMIC - phdr[i].p_vaddr;
        tls |= phdr[i].p_type == PT_TLS;
    }
    static char empty[1];
    struct dl_phdr_info info = {};
    info.dlpi_addr = base;
    info.dlpi_name = empty;
    info.dlpi_phdr = phdr;
    info.dlpi_phnum = (Elf32_Half)phnum;
    info.dlpi_tls_modid = tls;
    info.dlpi_tls_data = tls_block(tls);
    return cb(&info, sizeof info, data);
}

} // namespace
} // namespace vela

using namespace vela;

VELA_EXPORT int dl_iterate_phdr(Callback cb, void *data)
{
    rw_read_lock(&loader_lock);
    Dso *p = ld.head;
    uint64_t adds = generation;  // two words: read where no dlopen changes it
    rw_read_unlock(&loader_lock);
    if (!p)
        return report_static_program(cb, data);
    while (p) {
        struct dl_phdr_info info;
        info.dlpi_addr = (Elf32_Addr)(uintptr_t)p->base;
        info.dlpi_name = p->name;
        info.dlpi_phdr = (const Elf32_Phdr *)p->phdr;
        info.dlpi_phnum = (Elf32_Half)p->phnum;
        info.dlpi_adds = adds;
        info.dlpi_subs = 0;
        info.dlpi_tls_modid = p->tls_id;
        info.dlpi_tls_data = tls_block(p->tls_id);
        if (int r = cb(&info, sizeof info, data))
            return r;
        rw_read_lock(&loader_lock);
        p = p->next;
        rw_read_unlock(&loader_lock);
    }
    return 0;
}
