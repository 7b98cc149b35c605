// From the program's entry code to main.

#include "runtime/start.h"
#include "runtime/kernel/auxv.h"
#include "runtime/kernel/files.h"
#include "runtime/kernel/memory.h"
#include "runtime/syscall.h"
#include "threading/descriptor.h"

extern "C" {
VELA_PUBLIC char **__environ = nullptr;
VELA_ALIAS(__environ, environ);
VELA_ALIAS(__environ, _environ);
VELA_ALIAS(__environ, ___environ);
VELA_PUBLIC char *__progname = nullptr;
VELA_PUBLIC char *__progname_full = nullptr;
VELA_ALIAS(__progname, program_invocation_short_name);
VELA_ALIAS(__progname_full, program_invocation_name);
VELA_PUBLIC uintptr_t __stack_chk_guard = 0;
[[noreturn]] void exit(int);
}

extern "C" char _DYNAMIC[] __attribute__((weak, visibility("hidden")));

namespace vela {

bool loaded_dynamically;

namespace {

char empty_name[1];

// A static program: find its PT_TLS segment, lay out the initial thread's
// TLS area (in the built-in block when it fits) and install the thread
// pointer.  Nothing here may touch errno before the last step.
//
// The load bias is zero for a position-dependent program.  A static PIE
// (relocated by rcrt1.o) is loaded anywhere and has no PT_PHDR, as the
// link editor writes one only for programs with an interpreter; its
// PT_DYNAMIC gives the bias instead, against _DYNAMIC's run-time address
// (an undefined weak symbol, null, in a program without a dynamic section).
void start_static_thread(const size_t *aux)
{
    static TlsModule program_tls;
    auto *ph = (const ProgramHeader *)aux[kAtPhdr];
    size_t n = aux[kAtPhnum];
    uintptr_t bias = 0;
    for (size_t i = 0; i < n; i++)
        if (ph[i].type == kPtDynamic && _DYNAMIC)
            bias = (uintptr_t)_DYNAMIC - ph[i].vaddr;
    for (size_t i = 0; i < n; i++)
        if (ph[i].type == kPtPhdr)
            bias = aux[kAtPhdr] - ph[i].vaddr;
    libc.tls_max_align = 4;
    size_t end = 0;
    for (size_t i = 0; i < n; i++) {
        if (ph[i].type != kPtTls)
            continue;
        TlsModule &m = program_tls;
        m.image = (const void *)(bias + ph[i].vaddr);
        m.image_size = ph[i].filesz;
        m.block_size = ph[i].memsz;
        m.align = ph[i].align ? ph[i].align : 1;
        m.offset = (uintptr_t)m.image & (m.align - 1);
        end = m.offset + m.block_size;
        if (m.align > libc.tls_max_align)
            libc.tls_max_align = m.align;
        libc.tls_list = &m;
        libc.tls_module_count = 1;
    }
    finish_tls_layout(end);
    void *mem = builtin_tls;
    if (libc.tls_area_size > kBuiltinTlsSize || libc.tls_max_align > 4) {
        long r = map_anonymous(libc.tls_area_size, PROT_READ | PROT_WRITE);
        if (is_error(r))
            crash();
        mem = (void *)r;
    } else {
        libc.tls_area_size = kBuiltinTlsSize;
    }
    if (install_thread_pointer(build_tls_area(mem)))
        crash();
}

// Privileged programs must not start with descriptor 0, 1 or 2 closed: a
// file they open next would take that number and receive what the program
// means for its standard streams.
void secure_standard_descriptors()
{
    struct pollfd p[3] = {{0, 0, 0}, {1, 0, 0}, {2, 0, 0}};
    if (is_error(sys(__NR_poll, p, sizeof p / sizeof *p, 0)))
        crash();
    for (auto &e : p)
        if ((e.revents & POLLNVAL) && is_error(sys(__NR_open, "/dev/null", O_RDWR | O_LARGEFILE)))
            crash();
}

// Kept out of line and out of reach of inlining, so that nothing of the
// program runs before start-up is complete and the start-up frame is gone
// from the stack while main runs.
[[noreturn]] VELA_NOINLINE void start_main(int (*main)(int, char **, char **), int argc,
                                           char **argv)
{
    __asm__ __volatile__("" ::: "memory");
    if (loaded_dynamically) {
        if (run_constructor_queue)
            run_constructor_queue();
    } else {
        run_static_constructors();
    }
    exit(main(argc, argv, __environ));
}

} // namespace

extern "C" {
typedef void (*InitFn)();
extern InitFn __preinit_array_start[] __attribute__((weak, visibility("hidden")));
extern InitFn __preinit_array_end[] __attribute__((weak, visibility("hidden")));
extern InitFn __init_array_start[] __attribute__((weak, visibility("hidden")));
extern InitFn __init_array_end[] __attribute__((weak, visibility("hidden")));
extern InitFn __fini_array_start[] __attribute__((weak, visibility("hidden")));
extern InitFn __fini_array_end[] __attribute__((weak, visibility("hidden")));
void _init();
void _fini();
}

void run_static_constructors()
{
    for (InitFn *f = __preinit_array_start; f < __preinit_array_end; f++)
        (*f)();
    _init();
    for (InitFn *f = __init_array_start; f < __init_array_end; f++)
        (*f)();
}

void run_static_destructors()
{
    for (InitFn *f = __fini_array_end; f > __fini_array_start;)
        (*--f)();
    _fini();
}

} // namespace vela

using namespace vela;

VELA_EXPORT [[noreturn]] void __libc_start_main(int (*main)(int, char **, char **), int argc,
                                                char **argv, void (*)(), void (*)(), void (*)())
{
    char **envp = argv + argc + 1;
    __environ = envp;
    while (*envp)
        envp++;
    size_t *auxv = (size_t *)(envp + 1);
    libc.auxv = auxv;
    size_t aux[kAuxSlots];
    read_aux(auxv, aux);
    if (aux[kAtSysinfo])
        system_entry = aux[kAtSysinfo];
    libc.page_size = aux[kAtPagesz];

    char *name = argv[0] ? argv[0] : aux[kAtExecfn] ? (char *)aux[kAtExecfn] : empty_name;
    __progname_full = __progname = name;
    for (char *p = name; *p; p++)
        if (*p == '/')
            __progname = p + 1;

    if (!libc.threads_possible)
        start_static_thread(aux);

    if (aux[kAtRandom])
        __builtin_memcpy(&__stack_chk_guard, (const void *)aux[kAtRandom], sizeof __stack_chk_guard);
    else
        __stack_chk_guard = (uintptr_t)&__stack_chk_guard * 1103515245u;
    self()->canary = __stack_chk_guard;

    if (aux[kAtUid] != aux[kAtEuid] || aux[kAtGid] != aux[kAtEgid] || aux[kAtSecure]) {
        secure_standard_descriptors();
        libc.secure = 1;
    }
    start_main(main, argc, argv);
}
