/* The masks getcontext and swapcontext save never hold the library's
 * reserved signals (32-34), even when they are blocked at the time (as
 * inside a library handler), so resuming the context cannot leave them
 * blocked; the application signals blocked are kept. */
#define _GNU_SOURCE
#include "check.h"
#include <signal.h>
#include <sys/syscall.h>
#include <ucontext.h>
#include <unistd.h>

static ucontext_t main_ctx, other_ctx;
static char stack_a[16384];
static void back(void) {}

int main(void)
{
    /* The kernel's 8-byte set: signal n is bit n-1 of the 64. */
    unsigned long block[2] = {0x80000000ul | 1ul << (SIGUSR1 - 1), 0x3ul}, old[2], now[2];
    CHECK_INT(syscall(SYS_rt_sigprocmask, SIG_BLOCK, block, old, 8), 0);

    ucontext_t uc;
    CHECK_INT(getcontext(&uc), 0);
    const unsigned long *saved = (const unsigned long *)&uc.uc_sigmask;
    CHECK_UINT(saved[0] & 0x80000000ul, 0);
    CHECK_UINT(saved[1] & 0x3ul, 0);
    CHECK(sigismember(&uc.uc_sigmask, SIGUSR1) == 1);

    getcontext(&other_ctx);
    other_ctx.uc_stack.ss_sp = stack_a;
    other_ctx.uc_stack.ss_size = sizeof stack_a;
    other_ctx.uc_link = &main_ctx;
    makecontext(&other_ctx, back, 0);
    CHECK_INT(swapcontext(&main_ctx, &other_ctx), 0);
    saved = (const unsigned long *)&main_ctx.uc_sigmask;
    CHECK_UINT(saved[0] & 0x80000000ul, 0);
    CHECK_UINT(saved[1] & 0x3ul, 0);

    /* Resumed through uc_link: the reserved signals are no longer blocked. */
    CHECK_INT(syscall(SYS_rt_sigprocmask, SIG_BLOCK, 0, now, 8), 0);
    CHECK_UINT(now[1] & 0x3ul, 0);
    CHECK_UINT(now[0] & 1ul << (SIGUSR1 - 1), 1ul << (SIGUSR1 - 1));
    syscall(SYS_rt_sigprocmask, SIG_SETMASK, old, 0, 8);
    return check_done();
}
