// dladdr: the module whose loaded segments hold an address, and the
// nearest symbol at or below it.

#include "loader/dso.h"
#include "threading/thread.h"
#include <dlfcn.h>

namespace vela {
namespace {

const ProgramHeader *header(const Dso *p, int i)
{
    return (const ProgramHeader *)((const char *)p->phdr + i * p->phentsize);
}

// The number of symbols the hash tables reach: the chain count of the
// System V table, or the end of the GNU table's last chain.
size_t symbol_count(const Dso *p)
{
    if (p->sysv_hash)
        return p->sysv_hash[1];
    const uint32_t *g = p->gnu_hash;
    if (!g)
        return 0;
    uint32_t nbuckets = g[0], offset = g[1];
    const uint32_t *buckets = g + 4 + g[2], *chain = buckets + nbuckets;
    uint32_t last = 0;
    for (uint32_t b = 0; b < nbuckets; b++)
        if (buckets[b] > last)
            last = buckets[b];
    if (last < offset)
        return 0;
    while (!(chain[last - offset] & 1))
        last++;
    return last + 1;
}

} // namespace

Dso *module_at(const void *address)
{
    auto a = (uintptr_t)address;
    for (Dso *p = ld.head; p; p = p->next) {
        for (int i = 0; i < p->phnum; i++) {
            const ProgramHeader *ph = header(p, i);
            if (ph->type != PT_LOAD)
                continue;
            uintptr_t start = (uintptr_t)p->base + ph->vaddr;
            if (a - start < ph->memsz)
                return p;
        }
        // Inside the module's reservation but in none of its segments:
        // nothing else can be there either.
        if (a - (uintptr_t)p->map < p->map_len)
            return nullptr;
    }
    return nullptr;
}

} // namespace vela

using namespace vela;

VELA_EXPORT int dladdr(const void *address, Dl_info *info)
{
    rw_read_lock(&loader_lock);
    Dso *p = module_at(address);
    rw_read_unlock(&loader_lock);
    if (!p)
        return 0;
    auto a = (uintptr_t)address;
    const Elf32_Sym *best = nullptr;
    uintptr_t best_at = 0;
    size_t n = symbol_count(p);
    for (size_t i = 0; i < n; i++) {
        const Elf32_Sym *s = p->symtab + i;
        // A TLS symbol's value is an offset in a block, no address.
        unsigned type = ELF32_ST_TYPE(s->st_info);
        if (!s->st_value || type == STT_TLS || !(kAcceptedTypes >> type & 1) ||
            !(kAcceptedBindings >> ELF32_ST_BIND(s->st_info) & 1))
            continue;
        uintptr_t at = (uintptr_t)p->base + s->st_value;
        if (at > a || (best && at <= best_at))
            continue;
        best = s;
        best_at = at;
        if (at == a)
            break;
    }
    info->dli_fname = p->name;
    info->dli_fbase = p->map;
    info->dli_sname = nullptr;
    info->dli_saddr = nullptr;
    if (best && a - best_at <= (size_t)best->st_size - 1) {
        info->dli_sname = p->strtab + best->st_name;
        info->dli_saddr = (void *)best_at;
    }
    return 1;
}
