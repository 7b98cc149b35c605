// The loader's record of one module and the loader-wide state.
//
// A record starts with base, name, dynamic, next and prev: the link-map
// layout debuggers walk from the debugger record, and what dlinfo returns.
#pragma once

#include "runtime/base.h"
#include "runtime/kernel/auxv.h"
#include "threading/descriptor.h"
#include "alloc/private.h"
#include <elf.h>

extern "C" {
// The debugger's breakpoint: called after every change of the module list.
__attribute__((visibility("default"))) void _dl_debug_state();
}

namespace vela __attribute__((visibility("hidden"))) {

// Dynamic tags below this are decoded into a table indexed by tag.
constexpr unsigned kDynSlots = 37;

// A loadable segment as map_file mapped it, in the module's own addresses
// (base not added): [start, end) holds the file's bytes, and for a
// writable segment the zeros after them too.  Nothing else of a mapped
// module is safe to touch: the gaps between segments and the tail of a
// read-only segment's memory size are backed by the file only where the
// file happens to reach, and fault elsewhere.
struct Segment {
    size_t start, end;
};
// Segments kept inside the record (a text and a data segment, as link
// editors make by default); a file with more has them allocated.
constexpr unsigned kInlineSegments = 2;

struct Dso {
    unsigned char *base;
    char *name;
    size_t *dynamic;
    Dso *next, *prev;

    const ProgramHeader *phdr;
    int phnum;
    size_t phentsize;
    const Elf32_Sym *symtab;
    const uint32_t *sysv_hash;
    const uint32_t *gnu_hash;
    const uint16_t *versym;
    const char *strtab;
    Dso *search_next;
    Dso *deferred_next;
    size_t *deferred;
    size_t deferred_count;
    unsigned char *map;
    size_t map_len;
    uint64_t dev, ino;
    uint8_t relocated;
    uint8_t constructed;
    uint8_t mapped_by_kernel;
    uint8_t mark;
    uint8_t full_deps_built;
    uint8_t loaded_at_runtime;
    Dso **deps;
    Dso *needed_by;
    size_t direct_dep_count;
    size_t next_dep_index;
    Thread *constructing_thread;
    const char *search_path_raw;
    const char *search_path;
    TlsModule tls;
    size_t tls_id;
    size_t relro_start, relro_end;
    uintptr_t *new_dtv;
    unsigned char *new_tls;
    Dso *fini_next;
    const char *shortname;
    size_t *got;

    // Beyond the link map and the fields above, the decoded dynamic
    // section: every tag below kDynSlots, and the counts of leading
    // relative relocations.
    size_t dyn[kDynSlots];
    size_t relcount, relacount;
    // For libraries the loader mapped: the number of symbols, checked
    // against the relocations' symbol indices.
    size_t symbol_count;
    // The file's entry point (e_entry, unrelocated), recorded by map_file.
    size_t entry;
    // For modules map_file mapped (none for the program the kernel mapped,
    // this library or the vDSO): the loadable segments, which bound every
    // table the loader reads and every word it relocates.
    // The writable segments come first, writable_count of them (all, once
    // DT_TEXTREL has made the whole mapping writable).  There are at most
    // as many as program headers, which e_phnum counts in 16 bits.
    uint16_t segment_count, writable_count;
    Segment inline_segments[kInlineSegments];
    Segment *more_segments;  // private allocation, when there are more
    // The writable segment that may_write_word found last: a word at a
    // may be written when a - write_start < write_limit.
    size_t write_start, write_limit;
};

static_assert(offsetof(Dso, base) == 0 && offsetof(Dso, name) == 4 &&
              offsetof(Dso, dynamic) == 8 && offsetof(Dso, next) == 12 &&
              offsetof(Dso, prev) == 16, "link-map prefix");

// The debugger record (the SVR4 r_debug layout).
struct DebugRecord {
    int version;
    Dso *head;
    void (*breakpoint)();
    int state;
    void *ldbase;
};
static_assert(sizeof(DebugRecord) == 20);

// The loader-wide state.
struct Loader {
    Dso *head, *tail;          // module list, program first
    Dso *search_tail;          // last module of the global search list
    Dso *deferred_head;        // modules holding deferred relocations
    const char *env_path;      // LD_LIBRARY_PATH or --library-path
    const char *preload_list;  // LD_PRELOAD or --preload
    const char *system_path;   // read from the path file on first use
    size_t tls_layout_end;     // running TLS layout offset
    size_t static_tls_count;   // tls_module_count at the end of start-up
    TlsModule *tls_tail;
    uint8_t list_mode;
    uint8_t startup_failed;
    uint8_t runtime;
    uint8_t reporting;         // errors are printed (from stage 3 on)
    uint8_t reserved_seen_bits;  // list mode: reserved names already printed
    Dso **ctor_queue;
    Dso *fini_head;
    size_t hwcap;
    // Within dlopen: the no-load mode (load_library opens nothing new),
    // and whether an error was reported (the first one is the message).
    uint8_t noload;
    uint8_t open_failed;
};

extern Loader ld;
extern Dso ldso;   // this library
extern Dso app;    // the program
extern Dso vdso;
extern DebugRecord debug_record;

// The loader lock: held for writing by dlopen, exit's destructor run and
// fork, for reading by dlsym, dladdr and the steps of dl_iterate_phdr.
struct LibraryRwLock;
extern LibraryRwLock loader_lock;
// Successful dlopen calls (dl_iterate_phdr's dlpi_adds).
extern uint64_t generation;

// A program's PT_GNU_STACK request (0 if none), at most 8 MiB: thread
// creation raises its default stack size to it.
extern size_t program_stack_request;
constexpr size_t kMaxStackRequest = 8388608;


inline const Segment *segments(const Dso *p)
{
    return p->more_segments ? p->more_segments : p->inline_segments;
}

// The number of bytes from module address `a` to the end of the segment
// of `p` that holds it (0 when none does), among the segments the loader
// may write to when `write` is set.
size_t segment_extent(const Dso *p, size_t a, bool write);

// [a, a + n) within [start, end), without overflow.
inline bool within(size_t a, size_t n, size_t start, size_t end)
{
    return a >= start && a <= end && end - a >= n;
}

// Whether the loader may write n bytes at module address a of a module it
// mapped: only inside its writable segments.  (What the kernel mapped is
// what the kernel was asked to run, and trusted.)
bool may_write(Dso *p, size_t a, size_t n);
// The same for one word, as relocations write: the record remembers the
// last segment that said yes, as relocations come in address order and
// almost all of a library's land in one segment.
inline bool may_write_word(Dso *p, size_t a)
{
    return a - p->write_start < p->write_limit || may_write(p, a, sizeof(size_t));
}

// Decoding.
bool find_dyn(const size_t *dynamic, size_t tag, size_t *value);
void decode_dynamic(Dso *p);
// Reads the program headers of a module mapped by the kernel: mapping
// bounds, dynamic section, TLS segment and RELRO range.
void scan_kernel_mapped(Dso *p);

// Symbols (symbols.cpp).
struct SymbolHit {
    const Elf32_Sym *sym;
    Dso *dso;
};
// Whether a symbol table entry counts as a definition for a lookup: an
// undefined entry only where no definition is required (and never for
// TLS), a value of 0 only for TLS, and an accepted type and binding.
constexpr unsigned kAcceptedTypes = 1 << STT_NOTYPE | 1 << STT_OBJECT | 1 << STT_FUNC |
                                    1 << STT_COMMON | 1 << STT_TLS;
constexpr unsigned kAcceptedBindings = 1 << STB_GLOBAL | 1 << STB_WEAK | 1 << STB_GNU_UNIQUE;
static_assert(kAcceptedTypes == 0x67 && kAcceptedBindings == 0x406);

inline bool is_definition(const Elf32_Sym *s, bool need_definition)
{
    unsigned type = ELF32_ST_TYPE(s->st_info);
    if (s->st_shndx == SHN_UNDEF && (need_definition || type == STT_TLS))
        return false;
    if (!s->st_value && type != STT_TLS)
        return false;
    return (kAcceptedTypes >> type & 1) && (kAcceptedBindings >> ELF32_ST_BIND(s->st_info) & 1);
}
uint32_t gnu_hash(const char *s);
uint32_t sysv_hash(const char *s);
SymbolHit find_symbol(Dso *first, const char *name, bool need_definition);
// The same search, ending (with nothing found) where it reaches `stop`.
SymbolHit find_symbol_before(Dso *first, Dso *stop, const char *name, bool need_definition);
// The same with the name's GNU hash already computed.
SymbolHit find_symbol_hashed(Dso *first, Dso *stop, const char *name, uint32_t gnu,
                             bool need_definition);
SymbolHit find_own_symbol(const char *name);  // this library alone, a definition
// The module itself, then each module of its deps array (dlsym on a handle).
SymbolHit find_symbol_in_deps(Dso *m, const char *name);
SymbolHit lfs64_fallback(const char *name);
// Writes the 64-bit-time name for `name` into buf (36 bytes) and returns
// buf when this library defines it, else returns `name`.
const char *time64_redirect(const char *name, char *buf);

// Relocation (relocate.cpp).
void relocate_all(Dso *m);
// A DT_RELR table, unchecked: for the modules the kernel mapped.
void process_relr(unsigned char *base, const size_t *relr, size_t size);
int prepare_deferral(Dso *p);
void retry_deferred();

// Loading (load.cpp).
Dso *load_library(const char *name, Dso *needed_by);
void load_dependencies(Dso *p);
// Maps the open ELF file `fd` of `file_size` bytes into `p` (a fresh,
// zeroed record), after checking that every program header describes
// memory inside the file and inside the module: returns the start of the
// mapping, or null with errno (ENOEXEC for a corrupt file).
unsigned char *map_file(int fd, uint64_t file_size, Dso *p);
// The size of the open file `fd`, 0 when it cannot be had.
uint64_t file_size(int fd);
bool tables_sound(Dso *p);
void unmap_module(Dso *p);
void donate_unused(const Dso *p);
void append_module(Dso *p);

// Reporting (report.cpp): formats with %s %.*s %d %u %zu %p %m %%.
size_t format_message(char *buf, size_t size, const char *fmt, __builtin_va_list ap);
void print_to(int fd, const char *fmt, ...);
// A loader error: start-up prints it to standard error with a newline and
// remembers the failure; run-time mode hands it to dlerror.
void report(const char *fmt, ...);
// Run-time errors (dlopen) go here when the run-time interface is linked.
void set_dlerror(const char *fmt, __builtin_va_list ap) __attribute__((weak));
// The calling thread's dlerror message, formatted like report's.
void dl_error(const char *fmt, ...);

// Constructors (constructors.cpp).  The constructor lock is an internal
// lock word; build_constructor_queue reports its failures.
extern volatile int ctor_lock;
Dso **build_constructor_queue(Dso *m);
void free_constructor_queue(Dso **q);
void run_queue(Dso **q);
bool loader_exiting();

// The module of the list whose loaded segments hold `a`, or null (read
// under the loader lock).
Dso *module_at(const void *a);
// Whether `h` is a module of the module list.
bool valid_handle(const void *h);
// Frees what a module loaded by a failed dlopen holds, and its record.
void discard_module(Dso *p);

// String helpers (no public string function is called from the loader).
inline size_t str_len(const char *s)
{
    size_t n = 0;
    while (s[n])
        n++;
    return n;
}
inline bool str_eq(const char *a, const char *b)
{
    while (*a && *a == *b)
        a++, b++;
    return *a == *b;
}
inline bool has_prefix(const char *s, const char *prefix)
{
    while (*prefix)
        if (*s++ != *prefix++)
            return false;
    return true;
}
inline void mem_copy(void *d, const void *s, size_t n)
{
    auto *a = (unsigned char *)d;
    auto *b = (const unsigned char *)s;
    while (n--)
        *a++ = *b++;
}

// Zeroes [p, end) a word at a time where it can: the tail of a page after
// a segment's file contents is up to a page long.
inline void zero_range(unsigned char *p, unsigned char *end)
{
    while (p < end && ((uintptr_t)p & 3))
        *p++ = 0;
    for (; end - p >= 16; p += 16) {
        auto *w = (uint32_t *)p;
        w[0] = w[1] = w[2] = w[3] = 0;
    }
    while (p < end)
        *p++ = 0;
}

inline const Elf32_Sym *sym_at(const Dso *p, size_t i) { return p->symtab + i; }

} // namespace vela
