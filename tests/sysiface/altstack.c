/* Recovery from a stack overflow: the SIGSEGV handler runs on an
 * alternate stack (the overflowed one has no room left), sees SS_ONSTACK,
 * and leaves by siglongjmp.  The mask saved by sigsetjmp unblocks SIGSEGV
 * again, so a second overflow is caught the same way.  Also the argument
 * checks of sigaltstack. */
#include "check.h"
#include <errno.h>
#include <setjmp.h>
#include <signal.h>
#include <stdint.h>
#include <stdlib.h>

static sigjmp_buf back;
static char *alt;
static volatile int on_alt, flags_in_handler, caught;

static void on_segv(int sig)
{
    (void)sig;
    char here;
    stack_t now;
    on_alt = &here >= alt && &here < alt + SIGSTKSZ;
    sigaltstack(NULL, &now);
    flags_in_handler = now.ss_flags;
    caught++;
    siglongjmp(back, 1);
}

__attribute__((noinline)) static int recurse(volatile char *prev)
{
    volatile char frame[512];
    frame[0] = prev ? prev[0] + 1 : 0;
    return recurse(frame) + frame[1];
}

int main(void)
{
    stack_t ss, old;
    static char small[2048];
    ss.ss_sp = small;
    ss.ss_flags = 0;
    ss.ss_size = sizeof small;
    errno = 0;
    CHECK_INT(sigaltstack(&ss, NULL), -1);
    CHECK_INT(errno, ENOMEM);
    ss.ss_size = MINSIGSTKSZ;
    ss.ss_flags = SS_ONSTACK;
    errno = 0;
    CHECK_INT(sigaltstack(&ss, NULL), -1);
    CHECK_INT(errno, EINVAL);
    /* Disabling needs no size. */
    ss.ss_flags = SS_DISABLE;
    ss.ss_size = 0;
    CHECK_INT(sigaltstack(&ss, &old), 0);

    alt = malloc(SIGSTKSZ);
    ss.ss_sp = alt;
    ss.ss_size = SIGSTKSZ;
    ss.ss_flags = 0;
    CHECK_INT(sigaltstack(&ss, NULL), 0);
    CHECK_INT(sigaltstack(NULL, &old), 0);
    CHECK_PTR(old.ss_sp, alt);
    CHECK_INT(old.ss_flags, 0);

    struct sigaction sa;
    memset(&sa, 0, sizeof sa);
    sa.sa_handler = on_segv;
    sa.sa_flags = SA_ONSTACK;
    sigemptyset(&sa.sa_mask);
    CHECK_INT(sigaction(SIGSEGV, &sa, NULL), 0);

    for (int round = 1; round <= 2; round++) {
        CASE_AT(round);
        on_alt = 0;
        if (sigsetjmp(back, 1) == 0)
            recurse(NULL);
        CHECK_INT(caught, round);
        CHECK_INT(on_alt, 1);
        CHECK_INT(flags_in_handler, SS_ONSTACK);
        sigset_t m;
        sigprocmask(SIG_BLOCK, NULL, &m);
        CHECK_INT(sigismember(&m, SIGSEGV), 0);
    }
    return check_done();
}
