/* ulimit, getloadavg, pause and pthread_sigqueue, against the peer. */
#define _GNU_SOURCE
#include <errno.h>
#include <limits.h>
#include <pthread.h>
#include <signal.h>
#include <stdio.h>
#include <stdlib.h>
#include <sys/resource.h>
#include <ulimit.h>
#include <unistd.h>

static volatile sig_atomic_t got_alarm;
static void on_alarm(int sig) { (void)sig; got_alarm = 1; }

static volatile int queued_value, queued_code, queued_pid_ok, queued_in_thread;
/* Set before the signal is queued, since the handler compares its own thread with it. */
static pthread_t receiver;
static void on_queued(int sig, siginfo_t *si, void *uc)
{
    (void)sig, (void)uc;
    queued_value = si->si_value.sival_int;
    queued_code = si->si_code;
    queued_pid_ok = si->si_pid == getpid();
    queued_in_thread = pthread_equal(pthread_self(), receiver);
}

/* No handler runs in this thread, so only cancellation ends the pause; pthread_join then yields
   PTHREAD_CANCELED instead of the 1 below. */
static void *wait_paused(void *arg)
{
    (void)arg;
    pause();
    return (void *)1; /* not reached: pause is a cancellation point */
}

/* Relies on the signal being blocked in this thread, a mask it inherits from main. The expected
   signal prints as 1 because the value of SIGRTMIN differs between C libraries. */
static void *wait_queued(void *arg)
{
    sigset_t *set = arg;
    siginfo_t si;
    int sig = sigwaitinfo(set, &si);
    printf("thread: signal %d value %d code %s\n", sig == SIGRTMIN + 1 ? 1 : sig, si.si_value.sival_int,
           si.si_code == SI_QUEUE ? "SI_QUEUE" : "other");
    return 0;
}

int main(void)
{
    /* ulimit: the soft file-size limit in 512-byte blocks. */
    struct rlimit rl = {RLIM_INFINITY, RLIM_INFINITY};
    setrlimit(RLIMIT_FSIZE, &rl);
    /* An infinite limit does not fit the long result, so LONG_MAX stands for it. */
    printf("unlimited: %d\n", ulimit(UL_GETFSIZE) == LONG_MAX);
    /* 1000 blocks of 512 bytes, so getrlimit below should report 512000 bytes. */
    printf("set 1000: %ld\n", ulimit(UL_SETFSIZE, 1000L));
    printf("get: %ld\n", ulimit(UL_GETFSIZE));
    getrlimit(RLIMIT_FSIZE, &rl);
    printf("bytes: %llu\n", (unsigned long long)rl.rlim_cur);
    /* 1000 bytes is one whole block and 488 bytes over, so ulimit should report 1. The hard limit
       stays as getrlimit read it. */
    rl.rlim_cur = 1000;
    setrlimit(RLIMIT_FSIZE, &rl);
    printf("rounded down: %ld\n", ulimit(UL_GETFSIZE));
    errno = 0;
    long r = ulimit(99);
    printf("bad command: %ld %s\n", r, errno == EINVAL ? "EINVAL" : "?");

    /* getloadavg: up to three averages. */
    double avg[5] = {-1, -1, -1, -1, -1};
    /* Asking for five still fills three at most; avg[3] keeps its -1 to show that nothing was
       written past them. */
    printf("loadavg: %d %d %d", getloadavg(avg, 5), getloadavg(avg, 0), getloadavg(avg, -1));
    int sane = 1;
    for (int i = 0; i < 3; i++)
        sane &= avg[i] >= 0 && avg[i] < 1e6;
    printf(" sane %d, untouched %d\n", sane, avg[3] == -1);
    printf("two: %d\n", getloadavg(avg, 2));

    /* pause returns -1 with EINTR once a handler ran. */
    signal(SIGALRM, on_alarm);
    /* One second leaves time to enter pause before the signal comes; a signal handled earlier
       would leave pause waiting. */
    alarm(1);
    errno = 0;
    r = pause();
    printf("pause: %ld %s handler %d\n", r, errno == EINTR ? "EINTR" : "?", got_alarm);

    /* A thread cancelled in pause. */
    pthread_t t;
    void *res;
    pthread_create(&t, 0, wait_paused, 0);
    /* Gives the thread time to be inside pause, so that the cancellation has to wake a blocked
       call. */
    usleep(100000);
    pthread_cancel(t);
    pthread_join(t, &res);
    printf("cancelled in pause: %d\n", res == PTHREAD_CANCELED);

    /* pthread_sigqueue to this thread: the value, SI_QUEUE and our pid. */
    struct sigaction sa = {0};
    sa.sa_sigaction = on_queued;
    sa.sa_flags = SA_SIGINFO;
    sigaction(SIGRTMIN, &sa, 0);
    receiver = pthread_self();
    union sigval v = {.sival_int = 4242};
    /* The signal is not blocked, so the handler has run by the time the call returns and the
       fields below are filled in. */
    printf("queue to self: %d\n", pthread_sigqueue(pthread_self(), SIGRTMIN, v));
    printf("value %d code %s pid %d in thread %d\n", queued_value, queued_code == SI_QUEUE ? "SI_QUEUE" : "other",
           queued_pid_ok, queued_in_thread);
    printf("bad signal: %s\n", pthread_sigqueue(pthread_self(), 1000, v) == EINVAL ? "EINVAL" : "?");

    /* To another thread, which takes it with sigwaitinfo. */
    sigset_t set;
    sigemptyset(&set);
    sigaddset(&set, SIGRTMIN + 1);
    /* Must come before pthread_create. The new thread inherits the mask, so a signal sent before
       it reaches sigwaitinfo stays pending; unblocked, its default action would end the process. */
    pthread_sigmask(SIG_BLOCK, &set, 0);
    pthread_create(&t, 0, wait_queued, &set);
    v.sival_int = 77;
    printf("queue to thread: %d\n", pthread_sigqueue(t, SIGRTMIN + 1, v));
    /* The thread uses the set on main's stack, so main must not return before it ends. */
    pthread_join(t, 0);
    return 0;
}
