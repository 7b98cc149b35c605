/* The three signals the library keeps (32, 33, 34) are invisible to
 * programs: signal sets cannot hold them, sigaction and the System V
 * helpers refuse them, and masks handed back never show them, even when
 * they are blocked.  Numbers outside 1..64 are EINVAL everywhere. */
#include "check.h"
#include <errno.h>
#include <signal.h>
#include <string.h>
#include <sys/syscall.h>
#include <unistd.h>

static void on_usr1(int sig) { (void)sig; }

int main(void)
{
    sigset_t s;

    /* A process started with 33 and 34 blocked gets them unblocked at its
     * first handler, so that cancellation and the all-threads call can
     * reach it (SIG_IGN does not count). */
    unsigned long start_mask[2] = {0, 3}, now_mask[2];
    CHECK_INT(syscall(SYS_rt_sigprocmask, SIG_BLOCK, start_mask, NULL, 8), 0);
    signal(SIGUSR2, SIG_IGN);
    CHECK_INT(syscall(SYS_rt_sigprocmask, SIG_BLOCK, NULL, now_mask, 8), 0);
    CHECK_UINT(now_mask[1] & 3, 3);
    signal(SIGUSR2, on_usr1);
    CHECK_INT(syscall(SYS_rt_sigprocmask, SIG_BLOCK, NULL, now_mask, 8), 0);
    CHECK_UINT(now_mask[1] & 3, 0);
    signal(SIGUSR2, SIG_DFL);
    CHECK_INT(SIGRTMIN, 35);
    CHECK_INT(SIGRTMAX, 64);

    sigfillset(&s);
    for (int sig = 1; sig <= 64; sig++) {
        CASE_AT(sig);
        CHECK_INT(sigismember(&s, sig), sig < 32 || sig > 34);
    }
    CASE_AT(-1);

    /* Refused numbers: the reserved ones and those outside 1..64. */
    static const int refused[] = {0, -1, 32, 33, 34, 65, 1000};
    struct sigaction sa, old;
    memset(&sa, 0, sizeof sa);
    sa.sa_handler = on_usr1;
    for (unsigned i = 0; i < sizeof refused / sizeof *refused; i++) {
        int sig = refused[i];
        CASE_AT(sig);
        sigemptyset(&s);
        errno = 0;
        CHECK_INT(sigaddset(&s, sig), -1);
        CHECK_INT(errno, EINVAL);
        errno = 0;
        CHECK_INT(sigdelset(&s, sig), -1);
        CHECK_INT(errno, EINVAL);
        CHECK_INT(sigisemptyset(&s), 1);
        errno = 0;
        CHECK_INT(sigaction(sig, &sa, NULL), -1);
        CHECK_INT(errno, EINVAL);
        errno = 0;
        CHECK_INT(sigaction(sig, NULL, &old), -1);
        CHECK_INT(errno, EINVAL);
        errno = 0;
        CHECK(signal(sig, on_usr1) == SIG_ERR);
        CHECK_INT(errno, EINVAL);
        errno = 0;
        CHECK_INT(sighold(sig), -1);
        CHECK_INT(errno, EINVAL);
        errno = 0;
        CHECK_INT(sigignore(sig), -1);
        CHECK_INT(errno, EINVAL);
        errno = 0;
        CHECK(sigset(sig, SIG_HOLD) == SIG_ERR);
        CHECK_INT(errno, EINVAL);
        errno = 0;
        CHECK_INT(siginterrupt(sig, 1), -1);
        CHECK_INT(errno, EINVAL);
    }
    CASE_AT(-1);
    CHECK_INT(sigismember(&s, 0), 0);
    CHECK_INT(sigismember(&s, 65), 0);

    /* Block the reserved signals behind the library's back: the masks
     * reported still leave them out. */
    unsigned long raw[2] = {1ul << 31, 3ul};
    CHECK_INT(syscall(SYS_rt_sigprocmask, SIG_BLOCK, raw, NULL, 8), 0);
    sigset_t cur;
    memset(&cur, 0xff, sizeof cur);
    CHECK_INT(pthread_sigmask(SIG_BLOCK, NULL, &cur), 0);
    for (int sig = 32; sig <= 34; sig++) {
        CASE_AT(sig);
        CHECK_INT(sigismember(&cur, sig), 0);
    }
    CASE_AT(-1);
    CHECK_INT(sigprocmask(SIG_SETMASK, NULL, &cur), 0);
    CHECK_INT(sigismember(&cur, 33), 0);
    unsigned long kernel_mask[2];
    CHECK_INT(syscall(SYS_rt_sigprocmask, SIG_BLOCK, NULL, kernel_mask, 8), 0);
    CHECK_UINT(kernel_mask[0] >> 31, 1);
    CHECK_UINT(kernel_mask[1] & 3, 3);
    CHECK_INT(syscall(SYS_rt_sigprocmask, SIG_UNBLOCK, raw, NULL, 8), 0);

    /* how is checked only with a set. */
    sigemptyset(&s);
    CHECK_INT(pthread_sigmask(5, &s, NULL), EINVAL);
    CHECK_INT(pthread_sigmask(5, NULL, &cur), 0);
    errno = 0;
    CHECK_INT(sigprocmask(3, &s, NULL), -1);
    CHECK_INT(errno, EINVAL);

    /* Set algebra on the two kernel words. */
    sigset_t a, b, r;
    sigemptyset(&a);
    sigemptyset(&b);
    sigaddset(&a, SIGINT);
    sigaddset(&a, 40);
    sigaddset(&b, 40);
    sigaddset(&b, SIGTERM);
    sigandset(&r, &a, &b);
    CHECK_INT(sigismember(&r, 40) + sigismember(&r, SIGINT) + sigismember(&r, SIGTERM), 1);
    sigorset(&r, &a, &b);
    CHECK_INT(sigismember(&r, 40) + sigismember(&r, SIGINT) + sigismember(&r, SIGTERM), 3);
    sigdelset(&r, 40);
    sigdelset(&r, SIGINT);
    CHECK_INT(sigisemptyset(&r), 0);
    sigdelset(&r, SIGTERM);
    CHECK_INT(sigisemptyset(&r), 1);

    /* The System V helpers. */
    CHECK(sigset(SIGUSR1, on_usr1) == SIG_DFL);
    CHECK(sigset(SIGUSR1, SIG_HOLD) == on_usr1);
    CHECK_INT(sigprocmask(SIG_BLOCK, NULL, &cur), 0);
    CHECK_INT(sigismember(&cur, SIGUSR1), 1);
    CHECK(sigset(SIGUSR1, SIG_DFL) == SIG_HOLD);
    CHECK_INT(sigprocmask(SIG_BLOCK, NULL, &cur), 0);
    CHECK_INT(sigismember(&cur, SIGUSR1), 0);
    CHECK_INT(sighold(SIGUSR2), 0);
    CHECK_INT(sigprocmask(SIG_BLOCK, NULL, &cur), 0);
    CHECK_INT(sigismember(&cur, SIGUSR2), 1);
    CHECK_INT(sigrelse(SIGUSR2), 0);
    CHECK_INT(sigprocmask(SIG_BLOCK, NULL, &cur), 0);
    CHECK_INT(sigismember(&cur, SIGUSR2), 0);
    CHECK_INT(sigignore(SIGUSR2), 0);
    CHECK_INT(sigaction(SIGUSR2, NULL, &old), 0);
    CHECK(old.sa_handler == SIG_IGN);
    CHECK_INT(raise(SIGUSR2), 0);

    /* Descriptions. */
    static const struct { int sig; const char *text; } texts[] = {
        {0, "Unknown signal"}, {SIGHUP, "Hangup"}, {SIGFPE, "Arithmetic exception"},
        {SIGCHLD, "Child process status"}, {SIGSYS, "Bad system call"}, {32, "RT32"},
        {40, "RT40"}, {64, "RT64"}, {65, "Unknown signal"}, {-3, "Unknown signal"},
    };
    for (unsigned i = 0; i < sizeof texts / sizeof *texts; i++) {
        CASE_AT(i);
        CHECK_STR(strsignal(texts[i].sig), texts[i].text);
    }
    CASE_AT(-1);

    errno = 0;
    CHECK_INT(killpg(-1, 0), -1);
    CHECK_INT(errno, EINVAL);
    CHECK_INT(killpg(getpgrp(), 0), 0);
    CHECK_INT(tgkill(getpid(), gettid(), 0), 0);
    errno = 0;
    CHECK_INT(kill(getpid(), 65), -1);
    CHECK_INT(errno, EINVAL);
    return check_done();
}
