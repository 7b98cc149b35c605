/* What a handler and the waiting functions learn about a signal: si_code
 * and si_value for sigqueue, kill and raise; queued real-time signals in
 * order; sigpending, sigsuspend, sigwait, sigwaitinfo and sigtimedwait. */
// vela-test: diff
#include <errno.h>
#include <signal.h>
#include <stdio.h>
#include <string.h>
#include <time.h>
#include <unistd.h>

// Written by the handler and read by main. The test has one thread, and a signal it sends itself
// while unblocked is delivered before the sending call returns, so main can read these straight
// afterwards.
static volatile int seen_code, seen_value, seen_signo, seen_pid_ok, seen_uid_ok, seen_count;
static volatile int order[8];

// Records what arrived for main to print. A signal number that disagrees with si_signo is stored
// as -1, which report shows as ok=0. Values go into order by arrival, and past eight only the
// count grows, so the array is not overrun.
static void on_info(int sig, siginfo_t *si, void *uc)
{
    (void)uc;
    seen_signo = sig == si->si_signo ? sig : -1;
    seen_code = si->si_code;
    seen_value = si->si_value.sival_int;
    seen_pid_ok = si->si_pid == getpid();
    seen_uid_ok = si->si_uid == getuid();
    if (seen_count < 8)
        order[seen_count] = si->si_value.sival_int;
    seen_count++;
}

static const char *code_name(int code)
{
    switch (code) {
    case SI_USER: return "SI_USER";
    case SI_QUEUE: return "SI_QUEUE";
    case SI_TKILL: return "SI_TKILL";
    default: return "other";
    }
}

// Leaves out the value, which only sigqueue supplies; main prints that itself.
static void report(const char *what)
{
    printf("%s: signo ok=%d code=%s pid ok=%d uid ok=%d\n", what, seen_signo > 0,
           code_name(seen_code), seen_pid_ok, seen_uid_ok);
}

// Changes one signal and leaves the rest of the mask alone, as how is SIG_BLOCK or SIG_UNBLOCK.
static void set_mask(int how, int sig)
{
    sigset_t s;
    sigemptyset(&s);
    sigaddset(&s, sig);
    sigprocmask(how, &s, NULL);
}

int main(void)
{
    struct sigaction sa;
    memset(&sa, 0, sizeof sa);
    sa.sa_sigaction = on_info;
    sa.sa_flags = SA_SIGINFO;
    sigemptyset(&sa.sa_mask);
    // SIGRTMIN can be a run-time value in the C library, so the number is worked out here.
    int rt = SIGRTMIN + 1;
    sigaction(SIGUSR1, &sa, NULL);
    sigaction(rt, &sa, NULL);

    union sigval v = {.sival_int = 1234};
    sigqueue(getpid(), SIGUSR1, v);
    report("sigqueue");
    printf("sigqueue value=%d\n", seen_value);
    kill(getpid(), SIGUSR1);
    report("kill");
    raise(SIGUSR1);
    // Linux raises through a thread-directed signal, hence SI_TKILL where kill gives SI_USER.
    printf("raise: code=%s\n", code_name(seen_code));

    /* Real-time signals queue: all five arrive, in the order sent. */
    set_mask(SIG_BLOCK, rt);
    // Restarts the arrival index, so order[0] will be the first queued value, 100.
    seen_count = 0;
    for (int i = 0; i < 5; i++) {
        v.sival_int = 100 + i;
        sigqueue(getpid(), rt, v);
    }
    sigset_t pend;
    sigpending(&pend);
    printf("pending while blocked: rt=%d usr1=%d\n", sigismember(&pend, rt), sigismember(&pend, SIGUSR1));
    // The queued signals are delivered before this returns, so the count below is final: 5, with
    // values 100 to 104.
    set_mask(SIG_UNBLOCK, rt);
    printf("delivered %d:", seen_count);
    for (int i = 0; i < seen_count && i < 8; i++)
        printf(" %d", order[i]);
    printf("\n");

    /* sigsuspend returns -1/EINTR once a handler has run. */
    set_mask(SIG_BLOCK, SIGUSR1);
    // Blocked, so it stays pending until sigsuspend swaps in the empty mask. The swap and the wait
    // are one step, and the old mask returns afterwards, leaving SIGUSR1 blocked for the tests
    // below.
    raise(SIGUSR1);
    sigset_t none;
    sigemptyset(&none);
    seen_count = 0;
    int r = sigsuspend(&none);
    printf("sigsuspend: %d errno=%s handled=%d\n", r, errno == EINTR ? "EINTR" : "?", seen_count);

    /* The waiting functions take a blocked pending signal without a
     * handler running. */
    sigset_t want;
    sigemptyset(&want);
    sigaddset(&want, SIGUSR1);
    v.sival_int = 77;
    sigqueue(getpid(), SIGUSR1, v);
    siginfo_t si;
    memset(&si, 0, sizeof si);
    // Should still be 0 when printed: the waiting function consumes the signal itself.
    seen_count = 0;
    r = sigwaitinfo(&want, &si);
    printf("sigwaitinfo: %s code=%s value=%d handled=%d\n", r == SIGUSR1 ? "SIGUSR1" : "?",
           code_name(si.si_code), si.si_value.sival_int, seen_count);

    raise(SIGUSR1);
    int sig = 0;
    r = sigwait(&want, &sig);
    printf("sigwait: %d sig=%s\n", r, sig == SIGUSR1 ? "SIGUSR1" : "?");
    /* A failure comes back as the error number, not as -1. */
    r = sigwait((const sigset_t *)8, &sig);
    printf("sigwait(bad set): %s\n", r == EFAULT ? "EFAULT" : r == -1 ? "-1" : "?");

    struct timespec zero = {0, 0}, short_wait = {0, 20000000};
    errno = 0;
    // A zero timeout only polls, and the sigwait above has already taken the last pending signal.
    r = sigtimedwait(&want, &si, &zero);
    printf("sigtimedwait(0) with nothing pending: %d %s\n", r, errno == EAGAIN ? "EAGAIN" : "?");
    errno = 0;
    r = sigtimedwait(&want, &si, &short_wait);
    printf("sigtimedwait(20ms): %d %s\n", r, errno == EAGAIN ? "EAGAIN" : "?");
    // One past the largest valid nanosecond count.
    struct timespec bad = {0, 1000000000};
    errno = 0;
    r = sigtimedwait(&want, &si, &bad);
    printf("sigtimedwait(bad nanoseconds): %d %s\n", r, errno == EINVAL ? "EINVAL" : "?");
    v.sival_int = 5;
    sigqueue(getpid(), SIGUSR1, v);
    memset(&si, 0, sizeof si);
    // Already pending, so this returns without using up the 20 ms.
    r = sigtimedwait(&want, &si, &short_wait);
    printf("sigtimedwait with one pending: %s value=%d\n", r == SIGUSR1 ? "SIGUSR1" : "?",
           si.si_value.sival_int);
    return 0;
}
