// Finding a function in the vDSO image: its dynamic section gives the
// symbol and string tables, and the hash table the number of symbols,
// which are few enough to scan.
#include "runtime/kernel/vdso.h"
#include <elf.h>

namespace vela {

namespace {

bool same_name(const char *a, const char *b)
{
    while (*a && *a == *b)
        a++, b++;
    return *a == *b;
}

// The number of symbols a GNU hash table covers: past the highest bucket's
// chain, whose last entry has bit 0 set.
size_t gnu_hash_symbols(const uint32_t *h)
{
    uint32_t nbuckets = h[0], symoffset = h[1], bloom_words = h[2];
    const uint32_t *buckets = h + 4 + bloom_words;
    const uint32_t *chain = buckets + nbuckets - symoffset;
    uint32_t last = 0;
    for (uint32_t i = 0; i < nbuckets; i++)
        if (buckets[i] > last)
            last = buckets[i];
    if (last < symoffset)
        return symoffset;
    while (!(chain[last] & 1))
        last++;
    return last + 1;
}

} // namespace

const void *vdso_symbol(size_t image, const char *name)
{
    const Elf32_Ehdr *eh = (const Elf32_Ehdr *)image;
    const Elf32_Phdr *ph = (const Elf32_Phdr *)(image + eh->e_phoff);
    size_t base = 0;
    const Elf32_Dyn *dyn = nullptr;
    bool have_load = false;
    for (int i = 0; i < eh->e_phnum; i++) {
        if (ph[i].p_type == PT_LOAD && !have_load) {
            base = image + ph[i].p_offset - ph[i].p_vaddr;
            have_load = true;
        } else if (ph[i].p_type == PT_DYNAMIC) {
            dyn = (const Elf32_Dyn *)(image + ph[i].p_offset);
        }
    }
    if (!have_load || !dyn)
        return nullptr;
    const Elf32_Sym *symtab = nullptr;
    const char *strtab = nullptr;
    const uint32_t *hash = nullptr, *gnu_hash = nullptr;
    for (; dyn->d_tag != DT_NULL; dyn++) {
        size_t at = base + dyn->d_un.d_ptr;
        switch (dyn->d_tag) {
        case DT_SYMTAB: symtab = (const Elf32_Sym *)at; break;
        case DT_STRTAB: strtab = (const char *)at; break;
        case DT_HASH: hash = (const uint32_t *)at; break;
        case DT_GNU_HASH: gnu_hash = (const uint32_t *)at; break;
        }
    }
    if (!symtab || !strtab || (!hash && !gnu_hash))
        return nullptr;
    size_t count = hash ? hash[1] : gnu_hash_symbols(gnu_hash);
    for (size_t i = 1; i < count; i++) {
        const Elf32_Sym *s = symtab + i;
        unsigned bind = ELF32_ST_BIND(s->st_info), type = ELF32_ST_TYPE(s->st_info);
        if (s->st_shndx != SHN_UNDEF && type == STT_FUNC && (bind == STB_GLOBAL || bind == STB_WEAK) &&
            same_name(strtab + s->st_name, name))
            return (const void *)(base + s->st_value);
    }
    return nullptr;
}

} // namespace vela
