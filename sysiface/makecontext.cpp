// makecontext, and where a context it made ends (ppc32/context.S holds the
// loads and stores of registers).
#include "runtime/base.h"
#include <stdarg.h>
#include <stdlib.h>
#include <ucontext.h>

static_assert(__builtin_offsetof(ucontext_t, uc_link) == 4);
static_assert(__builtin_offsetof(ucontext_t, uc_mcontext.uc_regs) == 48);
static_assert(__builtin_offsetof(ucontext_t, uc_sigmask) == 52);
static_assert(__builtin_offsetof(ucontext_t, __uc_reg_space) == 192);
static_assert(__builtin_offsetof(mcontext_t, fpregs) == 192);

extern "C" {
__attribute__((visibility("hidden"))) void __vela_context_start();
__attribute__((visibility("hidden"))) int __vela_setcontext(const ucontext_t *);
__attribute__((visibility("hidden"), noreturn, used)) void __vela_context_end(const ucontext_t *link);
}

namespace {

// Register numbers in gregs (the kernel's pt_regs order).
constexpr int kR1 = 1, kR3 = 3, kR31 = 31, kNip = 32, kLink = 36;
// r3-r10 carry the first eight arguments; the rest go in the parameter
// words of the caller's frame, which start 8 bytes above its stack
// pointer (after the back chain and the link-register save word).
constexpr int kRegisterArgs = 8;
constexpr uintptr_t kFrameHeader = 8;
constexpr uintptr_t kStackAlign = 16;

} // namespace

// The context runs fn with up to argc int arguments on its own stack; when
// fn returns, the start trampoline resumes uc_link (or exits).  uc should
// come from getcontext, whose mask and callee-saved registers it keeps.
VELA_EXPORT void makecontext(ucontext_t *uc, void (*fn)(void), int argc, ...)
{
    if (!uc->uc_mcontext.uc_regs)
        uc->uc_mcontext.uc_regs = &uc->__uc_reg_space;
    greg_t *g = uc->uc_mcontext.uc_regs->gregs;
    int extra = argc > kRegisterArgs ? argc - kRegisterArgs : 0;
    uintptr_t top = ((uintptr_t)uc->uc_stack.ss_sp + uc->uc_stack.ss_size) & -kStackAlign;
    uintptr_t sp = (top - kFrameHeader - 4 * (uintptr_t)extra) & -kStackAlign;
    auto *frame = (unsigned long *)sp;
    frame[0] = 0; // the back chain ends here
    frame[1] = 0;
    va_list ap;
    va_start(ap, argc);
    for (int i = 0; i < argc; i++) {
        unsigned long v = (unsigned long)va_arg(ap, int);
        if (i < kRegisterArgs)
            g[kR3 + i] = v;
        else
            frame[kFrameHeader / 4 + (i - kRegisterArgs)] = v;
    }
    va_end(ap);
    g[kR1] = sp;
    g[kNip] = (greg_t)fn;
    g[kLink] = (greg_t)__vela_context_start;
    g[kR31] = (greg_t)uc->uc_link;
}

void __vela_context_end(const ucontext_t *link)
{
    if (link)
        __vela_setcontext(link);
    exit(0);
}
