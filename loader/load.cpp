// Finding, mapping and recording libraries: the reserved names, the search
// along the environment's path, run paths and the system path, identity by
// name and by file, the mapping of segments, the dynamic section, and the
// breadth-first loading of dependencies.

#include "loader/dso.h"
#include "runtime/kernel/files.h"
#include "runtime/kernel/memory.h"
#include "runtime/syscall.h"
#include "alloc/private.h"
#include <errno.h>

namespace vela {


namespace {

constexpr size_t kHeaderBytes = 936;      // ELF header and most program headers
constexpr size_t kElfHeaderSize = 52;
constexpr size_t kPathBuffer = 512;       // one directory search candidate
constexpr size_t kMaxNameLength = 255;    // a library name that is searched for
constexpr size_t kMaxOriginTokens = 524287;
// The longest prefix (the loader's name less its last two components) that
// places the path file; a longer one places it at the root.
constexpr size_t kMaxPathPrefix = 4096;
// The program's dependency list at start-up, when it has at most one
// entry, uses a static array instead of an allocation.
constexpr size_t kBuiltinDeps = 2;
// Bounds on one library's TLS segment and on the static TLS layout they
// add up to: far below the top of the address space, so that no sum over
// them (here, in the TLS area's size and in each thread's reservation)
// can wrap; an area anywhere near them could not be allocated anyway.
constexpr size_t kMaxTlsBlock = 1u << 28;  // size and alignment
constexpr size_t kMaxTlsLayout = 1u << 30;
constexpr int kOpenFlags = O_RDONLY | O_CLOEXEC;
constexpr char kDefaultPath[] = "/lib:/usr/local/lib:/usr/lib";
// The words that, as "lib" WORD ".", name this library itself.
constexpr char kReservedNames[] = "c.pthread.rt.m.dl.util.xnet.";

size_t page() { return libc.page_size; }

int prot_of(unsigned flags)
{
    return (flags & PF_R ? PROT_READ : 0) | (flags & PF_W ? PROT_WRITE : 0) |
           (flags & PF_X ? PROT_EXEC : 0);
}

// Index (0..) of the reserved word `name` denotes, or -1.
int reserved_index(const char *name)
{
    if (name[0] != 'l' || name[1] != 'i' || name[2] != 'b')
        return -1;
    const char *n = name + 3;
    int index = 0;
    for (const char *w = kReservedNames; *w; index++) {
        size_t i = 0;
        while (w[i] != '.' && w[i] == n[i])
            i++;
        if (w[i] == '.' && n[i] == '.')
            return index;
        while (*w != '.')
            w++;
        w++;
    }
    return -1;
}

bool in_list(const Dso *p) { return p->prev || ld.head == p; }

// A module's search_path when its run path contributes nothing.
char no_search_path[1];

// Tries each directory of `list` (separated by ':' or newlines) for
// `name`.  Returns a descriptor, -1 when no directory has it, or -2 after a
// hard failure that ends the whole search.
int search_dirs(const char *list, const char *name, char *buf)
{
    size_t nl = str_len(name);
    for (const char *s = list;;) {
        while (*s == ':' || *s == '\n')
            s++;
        if (!*s)
            return -1;
        size_t n = 0;
        while (s[n] && s[n] != ':' && s[n] != '\n')
            n++;
        const char *dir = s;
        s += n;
        if (n + 1 + nl + 1 > kPathBuffer)
            continue;
        mem_copy(buf, dir, n);
        buf[n] = '/';
        mem_copy(buf + n + 1, name, nl + 1);
        long fd = sys(__NR_open, buf, kOpenFlags);
        if (!is_error(fd))
            return (int)fd;
        int e = (int)-fd;
        if (e != ENOENT && e != ENOTDIR && e != EACCES && e != ENAMETOOLONG) {
            errno = e;
            return -2;
        }
    }
}

// The run path of `p` with $ORIGIN expanded (on first use); null when the
// module contributes nothing; sets *hard on a failure that ends the search.
const char *module_search_path(Dso *p, bool *hard)
{
    if (p->search_path)
        return *p->search_path ? p->search_path : nullptr;
    p->search_path = no_search_path;
    const char *raw = p->search_path_raw;
    if (!raw)
        return nullptr;
    size_t tokens = 0;
    for (const char *s = raw; *s; s++) {
        if (*s != '$')
            continue;
        if (!has_prefix(s, "$ORIGIN") && !has_prefix(s, "${ORIGIN}"))
            return nullptr;
        if (++tokens > kMaxOriginTokens)
            return nullptr;
    }
    if (!tokens) {
        p->search_path = raw;
        return raw;
    }
    char buf[kPathBuffer];
    const char *origin;
    size_t ol;
    if (p->mapped_by_kernel) {
        if (libc.secure)
            return nullptr;
        long r = sys(__NR_readlink, "/proc/self/exe", buf, sizeof buf);
        if (is_error(r)) {
            int e = (int)-r;
            if (e != ENOENT && e != ENOTDIR && e != EACCES) {
                errno = e;
                *hard = true;
            }
            return nullptr;
        }
        if ((size_t)r >= sizeof buf)
            return nullptr;
        buf[r] = 0;
        origin = buf;
    } else {
        origin = p->name;
    }
    // The text before the last '/' ("" for a file in the root directory,
    // so that "$ORIGIN/x" becomes "/x"), or "." for a name without one.
    ol = 0;
    for (size_t i = 0; origin[i]; i++)
        if (origin[i] == '/')
            ol = i;
    if (ol == 0 && origin[0] != '/') {
        origin = ".";
        ol = 1;
    }
    if (libc.secure && origin[0] != '/')
        return nullptr;
    size_t rl = str_len(raw);
    char *out = (char *)private_malloc(rl + tokens * ol + 1);
    if (!out) {
        *hard = true;
        return nullptr;
    }
    char *o = out;
    for (const char *s = raw; *s;) {
        if (*s == '$') {
            mem_copy(o, origin, ol);
            o += ol;
            s += s[1] == '{' ? 9 : 7;
        } else {
            *o++ = *s++;
        }
    }
    *o = 0;
    p->search_path = out;
    return out;
}

// The system search path: the path file under this library's prefix, or
// the default list when there is none.
const char *system_search_path()
{
    if (ld.system_path)
        return ld.system_path;
    static char empty[1];
    ld.system_path = empty;
    const char *own = ldso.name;
    size_t prefix = 0;
    if (own[0] == '/') {
        size_t last = 0, second = 0;
        for (size_t i = 0; own[i]; i++)
            if (own[i] == '/')
                second = last, last = i;
        prefix = second;
        if (prefix >= kMaxPathPrefix)
            prefix = 0;
    }
    constexpr char kFile[] = "/etc/ld-vela-powerpc.path";
    char name[kMaxPathPrefix + sizeof kFile];
    mem_copy(name, own, prefix);
    mem_copy(name + prefix, kFile, sizeof kFile);
    long fd = sys(__NR_open, name, kOpenFlags);
    if (is_error(fd)) {
        if (fd == -ENOENT)
            ld.system_path = kDefaultPath;
        return ld.system_path;
    }
    KernelStat64 st;
    size_t size = is_error(sys(__NR_fstat64, fd, &st)) ? 0 : (size_t)st.size;
    char *text = (char *)private_malloc(size + 1);
    if (text) {
        size_t got = 0;
        for (;;) {
            long r = sys(__NR_read, fd, text + got, size - got);
            if (r == -EINTR)
                continue;
            if (is_error(r)) {
                private_free(text);
                text = nullptr;
                break;
            }
            if (!r || (got += r) == size)
                break;
        }
        if (text) {
            text[got] = 0;
            ld.system_path = text;
        }
    }
    sys(__NR_close, fd);
    return ld.system_path;
}

void list_line(const char *requested, const char *path, const void *base)
{
    print_to(1, "\t%s => %s (%p)\n", requested, path, base);
}

// The module address of a pointer into the module.
size_t module_address(const Dso *p, const void *a) { return (uintptr_t)a - (uintptr_t)p->base; }

// The bytes readable from `a` to the end of its segment, 0 outside them.
size_t room_at(const Dso *p, const void *a) { return segment_extent(p, module_address(p, a), false); }

// A library's tables must lie inside its segments: a corrupt dynamic
// section or hash table is refused rather than followed.
bool inside(const Dso *p, const void *a, size_t n) { return room_at(p, a) >= n; }

} // namespace

size_t segment_extent(const Dso *p, size_t a, bool write)
{
    const Segment *s = segments(p);
    for (size_t i = 0, n = write ? p->writable_count : p->segment_count; i < n; i++)
        if (a - s[i].start < s[i].end - s[i].start)
            return s[i].end - a;
    return 0;
}

bool may_write(Dso *p, size_t a, size_t n)
{
    const Segment *s = segments(p);
    for (size_t i = 0; i < p->writable_count; i++) {
        if (a - s[i].start >= s[i].end - s[i].start)
            continue;
        if (s[i].end - a < n)
            return false;
        if (s[i].end - s[i].start >= sizeof(size_t)) {
            p->write_start = s[i].start;
            p->write_limit = s[i].end - s[i].start - (sizeof(size_t) - 1);
        }
        return true;
    }
    return false;
}

// A library's tables must lie inside its segments and index only what
// exists: a corrupt dynamic section, hash table or relocation table is
// refused here rather than followed later.  Records the symbol count.
bool tables_sound(Dso *p)
{
    const size_t *dyn = p->dyn;
    size_t strsz = dyn[DT_STRSZ];
    if (p->strtab && (!strsz || !inside(p, p->strtab, strsz) || p->strtab[strsz - 1]))
        return false;
    for (const size_t *d = p->dynamic; d[0]; d += 2)
        if ((d[0] == DT_NEEDED || d[0] == DT_RPATH || d[0] == DT_RUNPATH || d[0] == DT_SONAME) &&
            (!p->strtab || d[1] >= strsz))
            return false;
    static constexpr unsigned kRanges[][2] = {{DT_REL, DT_RELSZ},       {DT_RELA, DT_RELASZ},
                                              {DT_JMPREL, DT_PLTRELSZ}, {DT_RELR, DT_RELRSZ},
                                              {DT_INIT_ARRAY, DT_INIT_ARRAYSZ},
                                              {DT_FINI_ARRAY, DT_FINI_ARRAYSZ}};
    for (auto &r : kRanges)
        if (dyn[r[0]] && !inside(p, p->base + dyn[r[0]], dyn[r[1]]))
            return false;
    if (!p->symtab) {
        p->symbol_count = 0;
        return !p->gnu_hash && !p->sysv_hash;
    }
    if (!p->strtab || !inside(p, p->symtab, sizeof(Elf32_Sym)))
        return false;
    size_t max_symbols = room_at(p, p->symtab) / sizeof(Elf32_Sym);
    size_t count = 0;
    if (const uint32_t *h = p->sysv_hash) {
        size_t room = room_at(p, h) / 4;  // bucket count, chain count, buckets, chains
        if (room < 2 || h[0] > room - 2 || h[1] > room - 2 - h[0] || h[1] > max_symbols)
            return false;
        for (size_t i = 0; i < h[0] + h[1]; i++)
            if (h[2 + i] >= h[1])
                return false;
        count = h[1];
    }
    if (const uint32_t *g = p->gnu_hash) {
        if (!inside(p, g, 16))
            return false;
        // A lookup reads a bloom word before the buckets, and shifts by
        // the last field: a table with buckets needs a bloom word, and
        // shifts below the word size.
        uint32_t nb = g[0], off = g[1], bloom = g[2], shift = g[3];
        size_t room = room_at(p, g) / 4;
        if (bloom & (bloom - 1) || (nb && !bloom) || shift >= 32 || nb > room || bloom > room ||
            4 + (size_t)bloom + nb > room || off > max_symbols)
            return false;
        const uint32_t *buckets = g + 4 + bloom, *chain = buckets + nb;
        size_t chain_room = room - (4 + bloom + nb);
        size_t gnu_count = off;
        for (uint32_t b = 0; b < nb; b++) {
            uint32_t i = buckets[b];
            if (!i)
                continue;
            if (i < off || i >= max_symbols)
                return false;
            for (;; i++) {
                if (i >= max_symbols || i - off >= chain_room)
                    return false;
                if (chain[i - off] & 1)
                    break;
            }
            if (i + 1 > gnu_count)
                gnu_count = i + 1;
        }
        if (!p->sysv_hash || gnu_count > count)
            count = gnu_count;
    }
    if (!p->gnu_hash && !p->sysv_hash)
        count = max_symbols;
    // Lookups read the version of every symbol a hash chain reaches.
    if (p->versym && (p->gnu_hash || p->sysv_hash) && !inside(p, p->versym, 2 * count))
        return false;
    p->symbol_count = count;
    return true;
}

bool find_dyn(const size_t *dynamic, size_t tag, size_t *value)
{
    for (const size_t *d = dynamic; d[0]; d += 2)
        if (d[0] == tag) {
            *value = d[1];
            return true;
        }
    return false;
}

// One pass over the dynamic section: tags below kDynSlots go into the
// record's table, the few larger ones the loader uses are picked out.  The
// record is fresh (all zero), as every record is when it is decoded.
void decode_dynamic(Dso *p)
{
    size_t *dyn = p->dyn;
    for (const size_t *d = p->dynamic; d[0]; d += 2) {
        size_t tag = d[0];
        if (tag < kDynSlots)
            dyn[tag] = d[1];
        else if (tag == DT_GNU_HASH)
            p->gnu_hash = (const uint32_t *)(p->base + d[1]);
        else if (tag == DT_VERSYM)
            p->versym = (const uint16_t *)(p->base + d[1]);
        else if (tag == DT_RELACOUNT)
            p->relacount = d[1];
        else if (tag == DT_RELCOUNT)
            p->relcount = d[1];
    }
    if (dyn[DT_SYMTAB])
        p->symtab = (const Elf32_Sym *)(p->base + dyn[DT_SYMTAB]);
    if (dyn[DT_STRTAB])
        p->strtab = (const char *)(p->base + dyn[DT_STRTAB]);
    if (dyn[DT_HASH])
        p->sysv_hash = (const uint32_t *)(p->base + dyn[DT_HASH]);
    if (dyn[DT_PLTGOT])
        p->got = (size_t *)(p->base + dyn[DT_PLTGOT]);
    // Both kinds of run path are used alike; DT_RUNPATH wins when both exist.
    if (dyn[DT_RUNPATH])
        p->search_path_raw = p->strtab + dyn[DT_RUNPATH];
    else if (dyn[DT_RPATH])
        p->search_path_raw = p->strtab + dyn[DT_RPATH];
}

void discard_module(Dso *p)
{
    if (p->search_path != p->search_path_raw && p->search_path != no_search_path)
        private_free((void *)p->search_path);
    private_free(p->deps);
    private_free(p->deferred);
    unmap_module(p);
    private_free(p);
}

void unmap_module(Dso *p)
{
    if (p->map && p->map_len)
        sys(__NR_munmap, p->map, p->map_len);
    if (p->more_segments)
        private_free(p->more_segments);
}

uint64_t file_size(int fd)
{
    KernelStat64 st;
    return is_error(sys(__NR_fstat64, fd, &st)) ? 0 : (uint64_t)st.size;
}

void append_module(Dso *p)
{
    p->prev = ld.tail;
    p->next = nullptr;
    if (ld.tail)
        ld.tail->next = p;
    else
        ld.head = p;
    ld.tail = p;
}

void donate_unused(const Dso *p)
{
    for (int i = 0; i < p->phnum; i++) {
        auto *ph = (const ProgramHeader *)((const char *)p->phdr + i * p->phentsize);
        // An empty segment maps nothing: the pages around it are not its.
        if (ph->type != PT_LOAD || (ph->flags & (PF_R | PF_W)) != (PF_R | PF_W) || !ph->memsz)
            continue;
        size_t end = ph->vaddr + ph->memsz;
        size_t ranges[2][2] = {{ph->vaddr & -page(), ph->vaddr},
                               {end, (end + page() - 1) & -page()}};
        for (auto &r : ranges) {
            size_t a = r[0], b = r[1];
            if (a < p->relro_end && b > p->relro_start) {
                if (a >= p->relro_start)
                    a = p->relro_end;
                else
                    b = p->relro_start;
            }
            if (a < b)
                malloc_donate((char *)p->base + a, (char *)p->base + b);
        }
    }
}

unsigned char *map_file(int fd, uint64_t file_size, Dso *p)
{
    unsigned char buf[kHeaderBytes];
    auto *eh = (const Elf32_Ehdr *)buf;
    long got = sys(__NR_read, fd, buf, sizeof buf);
    if (is_error(got)) {
        errno = (int)-got;
        return nullptr;
    }
    // Beyond the file type, refuse what this processor cannot run: a
    // foreign or damaged file would otherwise be mapped and jumped into.
    if ((size_t)got < kElfHeaderSize || eh->e_ident[0] != 0x7f || eh->e_ident[1] != 'E' ||
        eh->e_ident[2] != 'L' || eh->e_ident[3] != 'F' || eh->e_ident[EI_CLASS] != ELFCLASS32 ||
        eh->e_ident[EI_DATA] != ELFDATA2MSB || eh->e_machine != EM_PPC ||
        (eh->e_type != ET_EXEC && eh->e_type != ET_DYN) || !eh->e_phnum ||
        eh->e_phentsize < sizeof(ProgramHeader)) {
        errno = ENOEXEC;
        return nullptr;
    }
    p->entry = eh->e_entry;
    size_t phsize = (size_t)eh->e_phentsize * eh->e_phnum;
    unsigned char *headers;
    void *allocated = nullptr;
    if (phsize > kHeaderBytes - kElfHeaderSize) {
        headers = (unsigned char *)(allocated = private_malloc(phsize));
        if (!headers)
            return nullptr;
        if (sys(__NR_pread64, fd, headers, phsize, 0, 0, eh->e_phoff) != (long)phsize) {
            private_free(allocated);
            errno = ENOEXEC;
            return nullptr;
        }
    } else if (within(eh->e_phoff, phsize, 0, (size_t)got)) {
        headers = buf + eh->e_phoff;
    } else {
        headers = buf + kElfHeaderSize;
        if (sys(__NR_pread64, fd, headers, phsize, 0, 0, eh->e_phoff) != (long)phsize) {
            errno = ENOEXEC;
            return nullptr;
        }
    }
    auto ph_at = [&](int i) { return (const ProgramHeader *)(headers + i * eh->e_phentsize); };

    size_t loads = 0;
    for (int i = 0; i < eh->e_phnum; i++)
        loads += ph_at(i)->type == PT_LOAD;
    Segment *segs = p->inline_segments;  // writable ones from the front, others from the back
    if (loads > kInlineSegments) {
        segs = p->more_segments = (Segment *)private_malloc(loads * sizeof(Segment));
        if (!segs) {
            private_free(allocated);
            return nullptr;
        }
    }
    auto refuse = [&](int e) -> unsigned char * {
        if (p->more_segments)
            private_free(p->more_segments);
        p->more_segments = nullptr;
        p->segment_count = 0;
        private_free(allocated);
        errno = e;
        return nullptr;
    };

    // Every value a header gives is checked before anything is mapped, and
    // without sums that could wrap: a loadable segment lies inside the
    // file, ends (rounded up to a page) below the top of the address
    // space, and has its file offset and address in step within a page (the
    // mapping puts one on the other).  A page mapped from the file must hold
    // some of it: a page wholly past the end faults when touched.  Segments
    // come in address order, each in pages after the last one's: a segment
    // mapped over another's page would change what that page holds and
    // whether it can be written.  Only readable segments are recorded: the
    // loader reads everything it touches.  (This processor's pages that can
    // be written or executed can be read: only a segment without any of
    // the three permissions cannot.)
    const size_t pg = page(), top = -pg;
    size_t pages_end = 0;  // end of the last non-empty segment's last page
    size_t lo = (size_t)-1, hi = 0, lo_off = 0, dyn_vaddr = 0;
    int lo_prot = 0;
    bool have_dyn = false, sound = true;
    const ProgramHeader *tls = nullptr, *relro = nullptr;
    size_t writable_segs = 0, other_segs = loads;
    for (int i = 0; i < eh->e_phnum; i++) {
        const ProgramHeader *ph = ph_at(i);
        switch (ph->type) {
        case PT_DYNAMIC:
            have_dyn = true;
            dyn_vaddr = ph->vaddr;
            break;
        case PT_TLS:
            tls = ph;
            break;
        case PT_GNU_RELRO:
            relro = ph;
            break;
        case PT_GNU_STACK:
            if (!ld.runtime && ph->memsz > program_stack_request)
                program_stack_request = ph->memsz < kMaxStackRequest ? ph->memsz : kMaxStackRequest;
            break;
        case PT_LOAD: {
            bool maps_a_file_page = ph->filesz || (ph->vaddr & (pg - 1));
            if (ph->filesz > ph->memsz || ph->offset > file_size ||
                ph->filesz > file_size - ph->offset ||
                (maps_a_file_page && (ph->offset & -pg) >= file_size) || ph->vaddr > top ||
                ph->memsz > top - ph->vaddr || ((ph->offset ^ ph->vaddr) & (pg - 1))) {
                sound = false;
                break;
            }
            if (ph->memsz) {
                if ((ph->vaddr & -pg) < pages_end)
                    sound = false;
                pages_end = (ph->vaddr + ph->memsz + pg - 1) & -pg;
            }
            if (!(ph->flags & (PF_R | PF_W | PF_X)))
                ;
            else if (ph->flags & PF_W)
                segs[writable_segs++] = {ph->vaddr, ph->vaddr + ph->memsz};
            else
                segs[--other_segs] = {ph->vaddr, ph->vaddr + ph->filesz};
            if (ph->vaddr < lo) {
                lo = ph->vaddr;
                lo_off = ph->offset;
                lo_prot = prot_of(ph->flags);
            }
            if (ph->vaddr + ph->memsz > hi)
                hi = ph->vaddr + ph->memsz;
            break;
        }
        }
    }
    // The read-only ones, filled from the back, move up behind the writable.
    for (size_t i = other_segs; i < loads; i++)
        segs[writable_segs + (i - other_segs)] = segs[i];
    p->segment_count = (uint16_t)(writable_segs + (loads - other_segs));
    p->writable_count = (uint16_t)writable_segs;
    if (!have_dyn || !sound || lo > hi)
        return refuse(ENOEXEC);
    // The dynamic section and the TLS image are read where the segments put
    // them, so they must lie inside the segments, not in a gap between.
    if (segment_extent(p, dyn_vaddr, false) < 2 * sizeof(size_t))
        return refuse(ENOEXEC);
    p->tls = {};
    if (tls) {
        size_t align = tls->align ? tls->align : 1;
        if (align & (align - 1) || align > kMaxTlsBlock || tls->filesz > tls->memsz ||
            tls->memsz > kMaxTlsBlock ||
            (tls->filesz && segment_extent(p, tls->vaddr, false) < tls->filesz))
            return refuse(ENOEXEC);
        p->tls.image = (const void *)(uintptr_t)tls->vaddr;
        p->tls.image_size = tls->filesz;
        p->tls.block_size = tls->memsz;
        p->tls.align = align;
    }
    // The RELRO range is made read-only after relocation: it must stay in
    // the pages of one segment, or the protection would reach whatever
    // else is mapped beyond the module.
    if (relro) {
        if (relro->vaddr > top || relro->memsz > top - relro->vaddr)
            return refuse(ENOEXEC);
        size_t start = relro->vaddr & -pg, end = (relro->vaddr + relro->memsz) & -pg;
        bool held = start == end;
        for (int i = 0; i < eh->e_phnum && !held; i++) {
            const ProgramHeader *ph = ph_at(i);
            held = ph->type == PT_LOAD && start >= (ph->vaddr & -pg) &&
                   end <= ((ph->vaddr + ph->memsz + pg - 1) & -pg);
        }
        if (!held)
            return refuse(ENOEXEC);
        p->relro_start = start;
        p->relro_end = end;
    }
    lo &= -pg;
    lo_off &= -pg;
    hi = (hi + pg - 1) & -pg;
    if (lo_off > (size_t)-1 - (hi - lo))
        return refuse(ENOEXEC);
    size_t map_len = hi - lo + lo_off;
    long r = map_memory((void *)(eh->e_type == ET_DYN ? 0 : lo), map_len, lo_prot, MAP_PRIVATE,
                        fd, lo_off);
    if (is_error(r))
        return refuse((int)-r);
    auto *map = (unsigned char *)r;
    p->map = map;
    p->map_len = map_len;
    auto fail = [&](int e) -> unsigned char * {
        sys(__NR_munmap, map, map_len);
        p->map = nullptr;
        p->map_len = 0;
        return refuse(e);
    };
    if (eh->e_type != ET_DYN && lo && (size_t)map != lo)
        return fail(EBUSY);
    unsigned char *base = map - lo;
    p->base = base;
    p->phdr = nullptr;
    for (int i = 0; i < eh->e_phnum; i++) {
        const ProgramHeader *ph = ph_at(i);
        if (ph->type != PT_LOAD || !ph->memsz)
            continue;
        if (!p->phdr && eh->e_phoff >= ph->offset &&
            within(eh->e_phoff - ph->offset, phsize, 0, ph->filesz)) {
            p->phdr = (const ProgramHeader *)(base + ph->vaddr + (eh->e_phoff - ph->offset));
            p->phnum = eh->e_phnum;
            p->phentsize = eh->e_phentsize;
        }
        size_t first = ph->vaddr & -pg;
        size_t file_end = (ph->vaddr + ph->filesz + pg - 1) & -pg;
        size_t end = (ph->vaddr + ph->memsz + pg - 1) & -pg;
        int prot = prot_of(ph->flags);
        // Only the pages the file backs are mapped from it: a page past the
        // end of the file would fault when touched.
        if (first != lo && file_end > first) {
            long m = map_memory(base + first, file_end - first, prot, MAP_PRIVATE | MAP_FIXED, fd,
                                ph->offset & -pg);
            if (is_error(m))
                return fail((int)-m);
        }
        if (ph->memsz > ph->filesz && (ph->flags & PF_W)) {
            // The rest of the page after the segment's bytes is cleared
            // where the file still has bytes: past its end the kernel maps
            // zeros already.
            unsigned char *brk = base + ph->vaddr + ph->filesz;
            unsigned char *page_end = (unsigned char *)(((uintptr_t)brk + pg - 1) & -pg);
            uint64_t file_left = file_size - ph->offset - ph->filesz;
            zero_range(brk, file_left < (size_t)(page_end - brk) ? brk + file_left : page_end);
            if (page_end < base + end) {
                long m = map_memory(page_end, base + end - page_end, prot,
                                    MAP_PRIVATE | MAP_FIXED | MAP_ANONYMOUS, -1, 0);
                if (is_error(m))
                    return fail((int)-m);
            }
        }
    }
    // The dynamic section ends with its null entry inside its segment.
    p->dynamic = (size_t *)(base + dyn_vaddr);
    size_t entries = segment_extent(p, dyn_vaddr, false) / (2 * sizeof(size_t));
    for (size_t k = 0;; k++) {
        if (k == entries)
            return fail(ENOEXEC);
        const size_t *d = p->dynamic + 2 * k;
        if (!d[0])
            break;
        if (d[0] == DT_TEXTREL) {
            long m = sys(__NR_mprotect, map, map_len, PROT_READ | PROT_WRITE | PROT_EXEC);
            if (is_error(m) && m != -ENOSYS)
                return fail((int)-m);
            p->writable_count = p->segment_count;
        }
    }
    if (p->tls.image)
        p->tls.image = base + (uintptr_t)p->tls.image;
    private_free(allocated);
    return map;
}

Dso *load_library(const char *name, Dso *needed_by)
{
    if (!*name) {
        errno = EINVAL;
        return nullptr;
    }
    int reserved = reserved_index(name);
    if (reserved >= 0 || str_eq(name, ldso.name)) {
        if (ld.list_mode && reserved >= 0 && !(ld.reserved_seen_bits & 1u << reserved)) {
            ld.reserved_seen_bits |= 1u << reserved;
            list_line(name, ldso.name, ldso.base);
        }
        if (!in_list(&ldso))
            append_module(&ldso);
        return &ldso;
    }
    char buf[kPathBuffer];
    const char *path = name;
    bool searched = false;
    long fd;
    bool has_slash = false;
    for (const char *s = name; *s; s++)
        if (*s == '/')
            has_slash = true;
    if (has_slash) {
        fd = sys(__NR_open, name, kOpenFlags);
        if (is_error(fd)) {
            errno = (int)-fd;
            return nullptr;
        }
    } else {
        for (Dso *p = app.next; p; p = p->next)
            if (p->shortname && str_eq(p->shortname, name))
                return p;
        if (str_len(name) > kMaxNameLength) {
            errno = ENAMETOOLONG;
            return nullptr;
        }
        searched = true;
        path = buf;
        int r = -1;
        bool hard = false;
        errno = ENOENT;
        if (ld.env_path)
            r = search_dirs(ld.env_path, name, buf);
        for (Dso *q = needed_by; r == -1 && q; q = q->needed_by) {
            const char *sp = module_search_path(q, &hard);
            if (hard)
                return nullptr;
            if (sp)
                r = search_dirs(sp, name, buf);
        }
        if (r == -1)
            r = search_dirs(system_search_path(), name, buf);
        if (r < 0) {
            if (r == -1)
                errno = ENOENT;
            return nullptr;
        }
        fd = r;
    }
    KernelStat64 st;
    long r = sys(__NR_fstat64, fd, &st);
    if (is_error(r)) {
        sys(__NR_close, fd);
        errno = (int)-r;
        return nullptr;
    }
    for (Dso *p = app.next; p; p = p->next) {
        if (p->dev == st.dev && p->ino == st.ino && !p->mapped_by_kernel && p != &vdso) {
            sys(__NR_close, fd);
            if (!p->shortname && searched) {
                const char *s = p->name;
                for (const char *c = p->name; *c; c++)
                    if (*c == '/')
                        s = c + 1;
                p->shortname = s;
            }
            return p;
        }
    }
    // dlopen with RTLD_NOLOAD opens nothing that is not loaded yet.
    if (ld.noload) {
        sys(__NR_close, fd);
        errno = ENOENT;
        return nullptr;
    }
    // Built here and copied word by word into its allocation once the
    // library is known to be new.
    Dso temp;
    zero_range((unsigned char *)&temp, (unsigned char *)(&temp + 1));
    unsigned char *map = map_file((int)fd, (uint64_t)st.size, &temp);
    sys(__NR_close, fd);
    if (!map)
        return nullptr;
    decode_dynamic(&temp);
    if (!tables_sound(&temp)) {
        unmap_module(&temp);
        errno = ENOEXEC;
        return nullptr;
    }
    // Another copy of a C library (this one under another name, or any
    // other): everything it would provide is this library's to provide.
    temp.search_next = nullptr;
    if (find_symbol(&temp, "__libc_start_main", true).sym &&
        (find_symbol(&temp, "stdin", true).sym || find_symbol(&temp, "__dls3", true).sym)) {
        unmap_module(&temp);
        return load_library("libc.so", needed_by);
    }
    // Its TLS block is placed after every block laid out so far (the
    // bounds keep the sum from wrapping).
    if (temp.tls.image &&
        ld.tls_layout_end > kMaxTlsLayout - temp.tls.block_size - temp.tls.align) {
        unmap_module(&temp);
        errno = ENOMEM;
        return nullptr;
    }
    // From here on the pages given to the allocator stay mapped, even if
    // the record cannot be had.
    bool donated = !ld.runtime;
    if (donated)
        donate_unused(&temp);
    size_t path_len = str_len(path);
    size_t size = sizeof(Dso) + path_len + 1;
    size_t reserve = 0;
    if (ld.runtime && temp.tls.image) {
        // For each thread: the block with room to align it, and a DTV for
        // one module more than now (its length word, the modules, and a
        // word to align it).
        size_t threads = (size_t)libc.threads_minus_1 + 1;
        size_t per = temp.tls.block_size + temp.tls.align + 4 * (libc.tls_module_count + 3);
        if (per < temp.tls.block_size || (threads + 1) > ((size_t)-1 - size) / per) {
            unmap_module(&temp);
            errno = ENOMEM;
            return nullptr;
        }
        reserve = (threads + 1) * per;
    }
    // Every byte of the allocation is written here: the record from the
    // temporary one, the name after it, and the TLS reservation cleared.
    auto *p = (Dso *)private_malloc(size + reserve);
    if (!p) {
        if (!donated)
            unmap_module(&temp);
        return nullptr;
    }
    static_assert(sizeof(Dso) % 4 == 0);
    for (size_t i = 0; i < sizeof(Dso) / 4; i++)
        ((uint32_t *)p)[i] = ((const uint32_t *)&temp)[i];
    zero_range((unsigned char *)p + size, (unsigned char *)p + size + reserve);
    p->dev = st.dev;
    p->ino = st.ino;
    p->needed_by = needed_by;
    p->loaded_at_runtime = ld.runtime;
    p->name = (char *)(p + 1);
    mem_copy(p->name, path, path_len + 1);
    if (searched)
        p->shortname = p->name + (path_len - str_len(name));
    if (p->tls.image) {
        p->tls_id = ++libc.tls_module_count;
        if (p->tls.align > libc.tls_max_align)
            libc.tls_max_align = p->tls.align;
        size_t L = ld.tls_layout_end;
        p->tls.offset = L + (((uintptr_t)p->tls.image - L) & (p->tls.align - 1));
        ld.tls_layout_end = p->tls.offset + p->tls.block_size;
        if (reserve) {
            uintptr_t a = ((uintptr_t)(p->name + path_len + 1) + 3) & -(uintptr_t)4;
            p->new_dtv = (uintptr_t *)a;
            p->new_tls = (unsigned char *)(p->new_dtv + ((size_t)libc.threads_minus_1 + 1) *
                                                            (libc.tls_module_count + 1));
        }
        if (ld.tls_tail)
            ld.tls_tail->next = &p->tls;
        else
            libc.tls_list = &p->tls;
        ld.tls_tail = &p->tls;
    }
    append_module(p);
    if (ld.list_mode)
        list_line(name, p->name, p->base);
    return p;
}

void load_dependencies(Dso *p)
{
    static Dso *builtin[kBuiltinDeps];
    for (Dso *q = p; q; q = q->next) {
        if (q->deps)
            continue;
        size_t count = 0;
        for (const size_t *d = q->dynamic; d[0]; d += 2)
            if (d[0] == DT_NEEDED)
                count++;
        bool top = q == &app && !ld.runtime;
        if (top)
            for (Dso *x = app.next; x; x = x->next)
                count++;
        Dso **deps = top && count < kBuiltinDeps ? builtin
                                                 : (Dso **)private_calloc(count + 1, sizeof(Dso *));
        if (!deps) {
            report("Error loading dependencies for %s", q->name);
            continue;
        }
        size_t n = 0;
        if (top)
            for (Dso *x = app.next; x; x = x->next)
                deps[n++] = x;
        for (const size_t *d = q->dynamic; d[0]; d += 2) {
            if (d[0] != DT_NEEDED)
                continue;
            const char *needed = q->strtab + d[1];
            Dso *dep = load_library(needed, q);
            if (!dep) {
                report("Error loading shared library %s: %m (needed by %s)", needed, q->name);
                continue;
            }
            deps[n++] = dep;
        }
        deps[n] = nullptr;
        q->deps = deps;
        q->direct_dep_count = n;
    }
}

} // namespace vela
