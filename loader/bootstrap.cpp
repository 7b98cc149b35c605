// Stages 2 and 3 of the loader: this library's own record and symbolic
// relocations, the temporary thread pointer, then everything else up to the
// jump to the program's entry point.

#include "loader/dso.h"
#include "runtime/start.h"
#include "runtime/kernel/files.h"
#include "runtime/syscall.h"
#include "alloc/private.h"
#include "runtime/strerror.h"
#include <errno.h>

extern "C" char **__environ;

namespace vela {

[[noreturn]] void loader_stage2(unsigned char *base, size_t *sp);
extern "C" [[noreturn]] void enter_program(size_t *sp, uintptr_t entry);

size_t program_stack_request;

namespace {

char own_name[] = "libc.so";
char vdso_name[] = "";
char vdso_shortname[] = "linux-gate.so.1";
Dso *no_deps[1];  // the empty dependency list of this library and the vDSO
// The library's version, shown by the usage text.
constexpr char kVersion[] = "0.1";

size_t page_round_down(size_t x) { return x & -libc.page_size; }
size_t page_round_up(size_t x) { return (x + libc.page_size - 1) & -libc.page_size; }

} // namespace

// Mapping bounds, dynamic section, TLS segment, stack request and RELRO
// range of a module the kernel mapped (the program or this library).
void scan_kernel_mapped(Dso *p)
{
    size_t lo = (size_t)-1, hi = 0;
    for (int i = 0; i < p->phnum; i++) {
        auto *ph = (const ProgramHeader *)((const char *)p->phdr + i * p->phentsize);
        switch (ph->type) {
        case PT_LOAD:
            if (ph->vaddr < lo)
                lo = ph->vaddr;
            if (ph->vaddr + ph->memsz > hi)
                hi = ph->vaddr + ph->memsz;
            break;
        case PT_DYNAMIC:
            p->dynamic = (size_t *)(p->base + ph->vaddr);
            break;
        case PT_GNU_RELRO:
            p->relro_start = page_round_down(ph->vaddr);
            p->relro_end = page_round_down(ph->vaddr + ph->memsz);
            break;
        case PT_GNU_STACK:
            if (ph->memsz > program_stack_request)
                program_stack_request =
                    ph->memsz < kMaxStackRequest ? ph->memsz : kMaxStackRequest;
            break;
        case PT_TLS:
            p->tls.image = p->base + ph->vaddr;
            p->tls.image_size = ph->filesz;
            p->tls.block_size = ph->memsz;
            p->tls.align = ph->align ? ph->align : 1;
            break;
        }
    }
    if (lo <= hi) {
        p->map = p->base + page_round_down(lo);
        p->map_len = page_round_up(hi) - page_round_down(lo);
    }
    p->mapped_by_kernel = 1;
}

// Stage 2: this library's record, and its symbolic relocations resolved
// against itself alone, so that its own GOT is usable by stage 3.
[[noreturn]] void loader_stage2(unsigned char *base, size_t *sp)
{
    size_t *auxv = aux_vector_of(sp);
    ldso.base = base;
    ldso.name = own_name;
    ldso.shortname = own_name;
    auto *eh = (const Elf32_Ehdr *)base;
    ldso.phdr = (const ProgramHeader *)(base + eh->e_phoff);
    ldso.phnum = eh->e_phnum;
    ldso.phentsize = eh->e_phentsize;
    libc.page_size = aux_lookup(auxv, kAtPagesz);
    scan_kernel_mapped(&ldso);
    ldso.tls = {};  // this library has no TLS of its own
    decode_dynamic(&ldso);
    ld.head = ld.tail = &ldso;
    relocate_all(&ldso);
    // Stage 3 resolves the symbolic relocations once more against the
    // whole program, so that a program's malloc serves the library too.
    ldso.relocated = 0;
    ld.head = ld.tail = nullptr;
    auto next = (void (*)(size_t *, size_t *))(ldso.base + find_own_symbol("__dls2b").sym->st_value);
    next(sp, auxv);
    __builtin_unreachable();
}

} // namespace vela

using namespace vela;

// The temporary thread pointer in the built-in area, so that errno and the
// descriptor work while the loader runs.
VELA_EXPORT [[noreturn]] void __dls2b(size_t *sp, size_t *auxv)
{
    ld.hwcap = aux_lookup(auxv, kAtHwcap);
    libc.auxv = auxv;
    libc.tls_area_size = kBuiltinTlsSize;
    libc.tls_max_align = 4;
    if (install_thread_pointer(build_tls_area(builtin_tls)))
        crash();
    auto next = (void (*)(size_t *, size_t *))(ldso.base + find_own_symbol("__dls3").sym->st_value);
    next(sp, auxv);
    __builtin_unreachable();
}

namespace {

[[noreturn]] void leave(int status)
{
    sys(__NR_exit_group, status);
    for (;;)
        sys(__NR_exit, status);
}

[[noreturn]] void usage(const char *loader)
{
    print_to(2, "vela libc (powerpc)\nVersion %s\nDynamic Program Loader\n"
                "Usage: %s [options] [--] pathname%s\n",
             kVersion, loader, ld.list_mode ? "" : " [args]");
    leave(1);
}

// The options that take a value, in the order of the Option values.
constexpr char kValueOptions[] = "library-path\0preload\0argv0\0";
enum Option { kLibraryPath, kPreload, kArgv0, kNoOption };

// The option named by `opt` (the text after the two dashes), with *value
// pointing after its '=' or at nothing when the value is the next
// argument; kNoOption for any other word.
Option value_option(const char *opt, const char **value)
{
    int k = 0;
    for (const char *w = kValueOptions; *w; w += str_len(w) + 1, k++) {
        size_t n = str_len(w);
        size_t j = 0;
        while (j < n && opt[j] == w[j])
            j++;
        if (j < n || (opt[n] && opt[n] != '='))
            continue;
        *value = opt[n] ? opt + n + 1 : nullptr;
        return (Option)k;
    }
    return kNoOption;
}

// The loader-mode options: "--list", "--library-path DIRS", "--preload
// LIBS", "--argv0 NAME" (the last three also as "--word=value"), "--" to
// end them.  Each consumed argument is overwritten with an invalid
// pointer.  Returns the index of the program's path, or 0 when the command
// line asks for the usage text.
int parse_options(char **argv, int argc, const char **argv0)
{
    int i = 1;
    while (i < argc && argv[i][0] == '-' && argv[i][1] == '-') {
        char *opt = argv[i] + 2;
        argv[i++] = (char *)-1;
        if (!*opt)
            break;
        if (str_eq(opt, "list")) {
            ld.list_mode = 1;
            continue;
        }
        const char *value;
        Option o = value_option(opt, &value);
        if (o == kNoOption)
            return 0;
        if (!value) {
            if (i >= argc)
                return 0;
            value = argv[i];
            argv[i++] = (char *)-1;
        }
        if (o == kLibraryPath)
            ld.env_path = value;
        else if (o == kPreload)
            ld.preload_list = value;
        else
            *argv0 = value;
    }
    return i < argc ? i : 0;
}

void load_preloads(const char *list)
{
    char name[256];
    const char *s = list;
    for (;;) {
        while (*s == ':' || *s == ' ' || (*s >= 9 && *s <= 13))
            s++;
        if (!*s)
            break;
        size_t n = 0;
        while (s[n] && s[n] != ':' && s[n] != ' ' && !(s[n] >= 9 && s[n] <= 13))
            n++;
        if (n < sizeof name) {
            mem_copy(name, s, n);
            name[n] = 0;
            load_library(name, nullptr);
        }
        s += n;
    }
}

void add_vdso(size_t image)
{
    auto *eh = (const Elf32_Ehdr *)image;
    vdso.phdr = (const ProgramHeader *)(image + eh->e_phoff);
    vdso.phnum = eh->e_phnum;
    vdso.phentsize = eh->e_phentsize;
    for (int i = 0; i < vdso.phnum; i++) {
        auto *ph = (const ProgramHeader *)((const char *)vdso.phdr + i * vdso.phentsize);
        if (ph->type == PT_DYNAMIC)
            vdso.dynamic = (size_t *)(image + ph->offset);
        if (ph->type == PT_LOAD)
            vdso.base = (unsigned char *)(image + ph->offset - ph->vaddr);
    }
    if (!vdso.dynamic)
        return;
    vdso.name = vdso_name;
    vdso.shortname = vdso_shortname;
    vdso.deps = no_deps;
    vdso.relocated = 1;
    decode_dynamic(&vdso);
    append_module(&vdso);
    ld.search_tail->search_next = &vdso;
    ld.search_tail = &vdso;
}

// The initial thread's final TLS area, now that the images hold relocated
// values: the built-in area when the layout fits, else a zeroed allocation.
void final_tls_area(void *allocated)
{
    Thread *old = self();
    if (!allocated) {
        size_t size = libc.tls_area_size;
        libc.tls_area_size = kBuiltinTlsSize;
        Thread *td = build_tls_area(builtin_tls);
        libc.tls_area_size = size;
        if (td != old)
            crash();
        return;
    }
    Thread *td = build_tls_area(allocated);
    td->errno_value = old->errno_value;
    if (install_thread_pointer(td))
        crash();
    td->reserved = old->reserved;
}

} // namespace

VELA_EXPORT [[noreturn]] void __dls3(size_t *sp, size_t *auxv)
{
    int argc = (int)sp[0];
    char **argv = (char **)(sp + 1);
    __environ = argv + argc + 1;
    // One pass over the vector; the mask tells which of the four ids the
    // kernel supplied.
    size_t aux[kAuxSlots];
    uint32_t seen = read_aux(auxv, aux);
    if (aux[kAtSysinfo])
        system_entry = self()->sysinfo = aux[kAtSysinfo];
    size_t vdso_image = aux[kAtSysinfoEhdr];
    libc.page_size = aux[kAtPagesz];

    // Secure mode unless the kernel says plainly that the ids agree and
    // nothing else raised the privileges.
    constexpr uint32_t kIds = 1u << kAtUid | 1u << kAtEuid | 1u << kAtGid | 1u << kAtEgid;
    bool ids_known = (seen & kIds) == kIds;
    if (ids_known && aux[kAtUid] == aux[kAtEuid] && aux[kAtGid] == aux[kAtEgid]) {
        libc.secure = aux[kAtSecure] != 0;
    } else {
        libc.secure = 1;
    }
    if (!libc.secure) {
        for (char **e = __environ; *e; e++) {
            const char *v = *e;
            if (v[0] != 'L' || v[1] != 'D' || v[2] != '_')
                continue;
            if (has_prefix(v + 3, "LIBRARY_PATH="))
                ld.env_path = v + 16;
            else if (has_prefix(v + 3, "PRELOAD="))
                ld.preload_list = v + 11;
        }
    }
    ld.reporting = 1;

    const char *argv0 = nullptr;
    uintptr_t entry;
    if (aux[kAtPhdr] != (size_t)ldso.phdr) {
        // The kernel loaded the program and this library as its interpreter.
        app.phdr = (const ProgramHeader *)aux[kAtPhdr];
        app.phnum = (int)aux[kAtPhnum];
        app.phentsize = aux[kAtPhent];
        const char *interp = nullptr;
        for (int i = 0; i < app.phnum; i++) {
            auto *ph = (const ProgramHeader *)((const char *)app.phdr + i * app.phentsize);
            if (ph->type == PT_PHDR)
                app.base = (unsigned char *)(aux[kAtPhdr] - ph->vaddr);
        }
        for (int i = 0; i < app.phnum; i++) {
            auto *ph = (const ProgramHeader *)((const char *)app.phdr + i * app.phentsize);
            if (ph->type == PT_INTERP)
                interp = (const char *)(app.base + ph->vaddr);
        }
        if (interp)
            ldso.name = (char *)interp;
        const char *execfn = (const char *)aux[kAtExecfn];
        app.name = (char *)(execfn && !has_prefix(execfn, "/proc/") ? execfn : argv[0]);
        scan_kernel_mapped(&app);
        if (!app.dynamic) {
            print_to(2, "%s: %s: Not a valid dynamic program\n", ldso.name, app.name);
            leave(127);
        }
        entry = aux[kAtEntry];
    } else {
        // Run as a command: map the program named on the command line.
        char *loader = argv[0];
        size_t l = str_len(loader);
        if (l >= 3 && str_eq(loader + l - 3, "ldd"))
            ld.list_mode = 1;
        int i = parse_options(argv, argc, &argv0);
        if (!i)
            usage(loader);
        const char *path = argv[i];
        argv[i - 1] = (char *)(uintptr_t)(argc - i);
        sp = (size_t *)(argv + i - 1);
        argc -= i;
        argv += i;
        long fd = sys(__NR_open, path, O_RDONLY | O_CLOEXEC);
        if (is_error(fd)) {
            print_to(2, "%s: cannot load %s: %s\n", loader, path, error_text((int)-fd));
            leave(1);
        }
        if (!map_file((int)fd, file_size((int)fd), &app)) {
            print_to(2, "%s: %s: Not a valid dynamic program\n", loader, path);
            leave(1);
        }
        sys(__NR_close, fd);
        ldso.name = loader;
        app.name = (char *)path;
        entry = (uintptr_t)app.base + app.entry;
        if (ld.list_mode) {
            for (int k = 0; k < app.phnum; k++) {
                auto *ph = (const ProgramHeader *)((const char *)app.phdr + k * app.phentsize);
                // The name, with its terminating byte, inside a segment.
                if (ph->type == PT_INTERP && ph->filesz &&
                    segment_extent(&app, ph->vaddr, false) >= ph->filesz &&
                    !app.base[ph->vaddr + ph->filesz - 1])
                    ldso.name = (char *)(app.base + ph->vaddr);
            }
            print_to(1, "\t%s (%p)\n", ldso.name, ldso.base);
        }
    }

    if (app.tls.image) {
        app.tls_id = 1;
        app.tls.offset = (uintptr_t)app.tls.image & (app.tls.align - 1);
        ld.tls_layout_end = app.tls.offset + app.tls.block_size;
        if (app.tls.align > libc.tls_max_align)
            libc.tls_max_align = app.tls.align;
        libc.tls_list = ld.tls_tail = &app.tls;
        libc.tls_module_count = 1;
    }
    decode_dynamic(&app);
    if (!app.mapped_by_kernel && !tables_sound(&app)) {
        print_to(2, "%s: %s: Not a valid dynamic program\n", ldso.name, app.name);
        leave(1);
    }
    ld.head = ld.tail = &app;
    ld.search_tail = &app;
    donate_unused(&app);
    donate_unused(&ldso);

    ldso.deps = no_deps;
    if (ld.preload_list)
        load_preloads(ld.preload_list);
    load_dependencies(&app);
    for (Dso *p = app.next; p; p = p->next) {
        ld.search_tail->search_next = p;
        ld.search_tail = p;
    }
    if (vdso_image)
        add_vdso(vdso_image);

    for (size_t *d = app.dynamic; d[0]; d += 2)
        if (d[0] == DT_DEBUG && (!app.segment_count ||
                                 may_write_word(&app, (size_t)(d + 1) - (size_t)app.base)))
            d[1] = (size_t)&debug_record;

    if (!ld.list_mode)
        ld.ctor_queue = build_constructor_queue(&app);

    finish_tls_layout(ld.tls_layout_end);
    void *area = nullptr;
    if (libc.tls_max_align > 4 || libc.tls_area_size > kBuiltinTlsSize) {
        area = private_calloc(1, libc.tls_area_size);
        if (!area) {
            print_to(2, "%s: Error getting %zu bytes thread-local storage: %m\n", argv[0],
                     libc.tls_area_size);
            leave(127);
        }
    }
    ld.static_tls_count = libc.tls_module_count;

    if (app.next)
        relocate_all(app.next);
    relocate_all(&app);
    final_tls_area(area);

    if (ld.startup_failed)
        leave(127);
    if (ld.list_mode)
        leave(0);

    SymbolHit m = find_symbol(&app, "malloc", true);
    malloc_replaced = m.dso && m.dso != &ldso;
    m = find_symbol(&app, "aligned_alloc", true);
    aligned_alloc_replaced = m.dso && m.dso != &ldso;

    ld.runtime = 1;
    loaded_dynamically = true;
    debug_record.version = 1;
    debug_record.head = ld.head;
    debug_record.breakpoint = _dl_debug_state;
    debug_record.state = 0;
    debug_record.ldbase = ldso.base;
    _dl_debug_state();

    if (argv0)
        argv[0] = (char *)argv0;
    errno = 0;
    enter_program(sp, entry);
}
