// Symbol lookup: the GNU and System V hash tables, the rules that make a
// symbol table entry a definition, and the compatibility redirections for
// large-file and 64-bit-time names.

#include "loader/dso.h"

namespace vela {
namespace {

constexpr uint16_t kVersymHidden = 0x8000;

bool hidden_version(const Dso *p, size_t i)
{
    return p->versym && (p->versym[i] & kVersymHidden);
}

// Symbol i is named `name`; a name offset outside the string table (a
// corrupt library) names nothing.
bool name_is(const Dso *p, size_t i, const char *name)
{
    size_t offset = p->symtab[i].st_name;
    return offset < p->dyn[DT_STRSZ] && str_eq(name, p->strtab + offset);
}

const Elf32_Sym *lookup_gnu(const Dso *p, const char *name, uint32_t h)
{
    const uint32_t *t = p->gnu_hash;
    uint32_t nbuckets = t[0], symoffset = t[1], bloom_size = t[2], shift = t[3];
    if (!nbuckets)
        return nullptr;
    uint32_t word = t[4 + ((h / 32) & (bloom_size - 1))];
    if (!((word >> (h % 32)) & (word >> ((h >> shift) % 32)) & 1))
        return nullptr;
    const uint32_t *buckets = t + 4 + bloom_size;
    const uint32_t *chain = buckets + nbuckets;
    uint32_t i = buckets[h % nbuckets];
    if (i < symoffset)
        return nullptr;
    for (const uint32_t *hv = chain + (i - symoffset);; hv++, i++) {
        if (((*hv ^ h) >> 1) == 0 && !hidden_version(p, i) && name_is(p, i, name))
            return p->symtab + i;
        if (*hv & 1)
            return nullptr;
    }
}

const Elf32_Sym *lookup_sysv(const Dso *p, const char *name, uint32_t h)
{
    const uint32_t *t = p->sysv_hash;
    uint32_t nbuckets = t[0];
    if (!nbuckets)
        return nullptr;
    const uint32_t *chain = t + 2 + nbuckets;
    for (uint32_t i = t[2 + h % nbuckets]; i; i = chain[i]) {
        if (i >= t[1])  // a chain leaving the symbol table: a corrupt table
            return nullptr;
        if (!hidden_version(p, i) && name_is(p, i, name))
            return p->symtab + i;
    }
    return nullptr;
}

// The names whose large-file variant NAME64 this library serves with
// NAME: consecutive strings, ending with an empty one.
constexpr char kLfsNames[] =
    "aio_cancel\0aio_error\0aio_fsync\0aio_read\0aio_return\0aio_suspend\0aio_write\0"
    "alphasort\0creat\0fallocate\0fgetpos\0fopen\0freopen\0fseeko\0fsetpos\0fstat\0"
    "fstatat\0fstatfs\0fstatvfs\0ftello\0ftruncate\0ftw\0getdents\0getrlimit\0glob\0"
    "globfree\0lio_listio\0lockf\0lseek\0lstat\0mkostemp\0mkostemps\0mkstemp\0"
    "mkstemps\0mmap\0nftw\0open\0openat\0posix_fadvise\0posix_fallocate\0pread\0"
    "preadv\0prlimit\0pwrite\0pwritev\0readdir\0scandir\0sendfile\0setrlimit\0stat\0"
    "statfs\0statvfs\0tmpfile\0truncate\0versionsort\0__fxstat\0__fxstatat\0"
    "__lxstat\0__xstat\0";
constexpr size_t kLongestLfsName = 18;  // including the "64"

} // namespace

uint32_t gnu_hash(const char *s)
{
    uint32_t h = 5381;
    for (; *s; s++)
        h = h * 33 + (unsigned char)*s;
    return h;
}

uint32_t sysv_hash(const char *s)
{
    uint32_t h = 0;
    for (; *s; s++) {
        h = 16 * h + (unsigned char)*s;
        h ^= (h >> 24) & 0xf0;
    }
    return h & 0x0fffffff;
}

SymbolHit find_symbol_before(Dso *first, Dso *stop, const char *name, bool need_definition)
{
    return find_symbol_hashed(first, stop, name, gnu_hash(name), need_definition);
}

namespace {

// One lookup's name and hashes: the GNU hash at once, the System V hash
// only when the first module without a GNU table asks for it.
struct Query {
    const char *name;
    uint32_t gnu, sysv;
    bool have_sysv;

    // The entry of `p` for the name when it counts as a definition.
    const Elf32_Sym *in(const Dso *p, bool need_definition)
    {
        const Elf32_Sym *s;
        if (p->gnu_hash) {
            s = lookup_gnu(p, name, gnu);
        } else if (p->sysv_hash) {
            if (!have_sysv)
                sysv = sysv_hash(name), have_sysv = true;
            s = lookup_sysv(p, name, sysv);
        } else {
            return nullptr;
        }
        return s && is_definition(s, need_definition) ? s : nullptr;
    }
};

} // namespace

SymbolHit find_symbol_hashed(Dso *first, Dso *stop, const char *name, uint32_t gh,
                             bool need_definition)
{
    Query q = {name, gh, 0, false};
    for (Dso *p = first; p && p != stop; p = p->search_next)
        if (const Elf32_Sym *s = q.in(p, need_definition))
            return {s, p};
    return {nullptr, nullptr};
}

SymbolHit find_symbol_in_deps(Dso *m, const char *name)
{
    Query q = {name, gnu_hash(name), 0, false};
    if (const Elf32_Sym *s = q.in(m, false))
        return {s, m};
    for (Dso **d = m->deps; d && *d; d++)
        if (const Elf32_Sym *s = q.in(*d, false))
            return {s, *d};
    return {nullptr, nullptr};
}

SymbolHit find_symbol(Dso *first, const char *name, bool need_definition)
{
    return find_symbol_before(first, nullptr, name, need_definition);
}

// The stage hand-overs and the redirections look in this library alone,
// whatever the search list holds.
SymbolHit find_own_symbol(const char *name)
{
    // The search ends where this library's link leads: the list itself is
    // not touched, since dlsym calls this under the loader lock held only
    // for reading.
    return find_symbol_hashed(&ldso, ldso.search_next, name, gnu_hash(name), true);
}

SymbolHit lfs64_fallback(const char *name)
{
    if (str_eq(name, "readdir64_r"))
        return find_own_symbol("readdir_r");
    size_t l = 0;
    while (name[l] && l <= kLongestLfsName)
        l++;
    if (l > kLongestLfsName || l < 3 || name[l - 2] != '6' || name[l - 1] != '4')
        return {nullptr, nullptr};
    for (const char *s = kLfsNames; *s; s += str_len(s) + 1) {
        size_t i = 0;
        while (i < l - 2 && s[i] == name[i])
            i++;
        if (i == l - 2 && !s[i]) {
            char shorter[kLongestLfsName];
            mem_copy(shorter, name, l - 2);
            shorter[l - 2] = 0;
            return find_own_symbol(shorter);
        }
    }
    return {nullptr, nullptr};
}

const char *time64_redirect(const char *name, char *buf)
{
    constexpr size_t kBuf = 36;
    size_t l = 0;
    while (l < kBuf && name[l])
        l++;
    if (l < 4 || l >= kBuf)
        return name;
    const char *tail = "";
    if (name[l - 2] == '_' && name[l - 1] == 'r') {
        l -= 2;
        tail = "_r";
        if (l < 4)
            return name;
    }
    bool ends_time = l >= 4 && name[l - 4] == 't' && name[l - 3] == 'i' && name[l - 2] == 'm' &&
                     name[l - 1] == 'e';
    const char *suffix = ends_time ? "64" : "_time64";
    // "__" + base + suffix + tail, cut to the buffer (a long base), hashed
    // as it is written.
    size_t n = 0;
    uint32_t h = 5381;
    auto put = [&](const char *text, size_t len) {
        for (size_t i = 0; i < len && text[i] && n < kBuf - 1; i++) {
            buf[n++] = text[i];
            h = h * 33 + (unsigned char)text[i];
        }
    };
    put("__", 2);
    put(name, l);
    put(suffix, 7);
    put(tail, 2);
    buf[n] = 0;
    return find_symbol_hashed(&ldso, ldso.search_next, buf, h, true).sym ? buf : name;
}

} // namespace vela
