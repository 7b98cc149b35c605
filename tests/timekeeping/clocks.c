/* Clocks, sleeps and timers through the kernel: every clock reads and has
 * a resolution (or is refused with EINVAL), the readings agree with each
 * other, an absolute sleep to a past time returns at once, a signal ends
 * a sleep early with the remaining time, and kernel timers with
 * SIGEV_NONE and SIGEV_SIGNAL run.
 */
#include <errno.h>
#include <signal.h>
#include <stdint.h>
#include <sys/syscall.h>
#include <sys/time.h>
#include <sys/timeb.h>
#include <sys/times.h>
#include <time.h>
#include <unistd.h>
#include "check.h"

static volatile int signals;
static void on_signal(int s) { (void)s; signals++; }

/* Signals have no library wrapper yet: the kernel's record, directly. */
static void handle(int sig)
{
    struct { void (*h)(int); unsigned long flags; void (*restorer)(void); unsigned long mask[2]; } sa = {
        on_signal, 0, 0, {0, 0}};
    CHECK_INT(syscall(SYS_rt_sigaction, sig, &sa, 0, 8), 0);
}

static long long ns(const struct timespec *t) { return t->tv_sec * 1000000000LL + t->tv_nsec; }

int main(void)
{
    for (clockid_t c = 0; c <= CLOCK_TAI; c++) {
        CASE_AT(c);
        struct timespec t, r;
        int g = clock_gettime(c, &t), e = errno;
        int s = clock_getres(c, &r);
        if (g) {
            /* The alarm clocks need a real-time clock device. */
            CHECK(e == EINVAL || e == ENOTSUP || e == ENODEV);
            continue;
        }
        CHECK(t.tv_nsec >= 0 && t.tv_nsec < 1000000000);
        CHECK_INT(s, 0);
        CHECK(r.tv_sec == 0 && r.tv_nsec > 0);
    }
    CASE_AT(-1);
    errno = 0;
    struct timespec t;
    CHECK_INT(clock_gettime(-99, &t), -1);
    CHECK_INT(errno, EINVAL);

    /* The real-time readings agree to within a second. */
    struct timespec rt;
    struct timeval tv;
    struct timeb tb;
    CHECK_INT(clock_gettime(CLOCK_REALTIME, &rt), 0);
    time_t now = time(NULL);
    CHECK_INT(gettimeofday(&tv, NULL), 0);
    CHECK_INT(ftime(&tb), 0);
    CHECK(now - rt.tv_sec <= 1 && tv.tv_sec - rt.tv_sec <= 1 && tb.time - rt.tv_sec <= 1 && tb.millitm < 1000);
    CHECK(rt.tv_sec > 1700000000);
    CHECK_INT(timespec_get(&t, TIME_UTC), TIME_UTC);
    CHECK_INT(timespec_get(&t, 2), 0);
    CHECK_INT(timespec_getres(&t, TIME_UTC), TIME_UTC);

    /* Monotonic time never goes back. */
    struct timespec a, b;
    clock_gettime(CLOCK_MONOTONIC, &a);
    for (int i = 0; i < 2000; i++) {
        clock_gettime(CLOCK_MONOTONIC, &b);
        CHECK(ns(&b) >= ns(&a));
        a = b;
    }

    /* CPU time: clock, times and the process's own clock id. */
    volatile unsigned long spin = 0;
    for (unsigned long i = 0; i < 3000000; i++)
        spin += i;
    clock_t c = clock();
    CHECK(c > 0);
    struct tms tms;
    CHECK(times(&tms) != (clock_t)-1);
    clockid_t own;
    CHECK_INT(clock_getcpuclockid(0, &own), 0);
    CHECK_INT(clock_gettime(own, &t), 0);
    CHECK_INT(clock_getcpuclockid(0x3ffffff0, &own), ESRCH);

    /* Sleeps. */
    struct timespec past = {1, 0}, rem = {7, 7};
    CHECK_INT(clock_nanosleep(CLOCK_REALTIME, TIMER_ABSTIME, &past, &rem), 0);
    CHECK_INT(clock_nanosleep(CLOCK_MONOTONIC, TIMER_ABSTIME, &past, NULL), 0);
    CHECK_INT(clock_nanosleep(CLOCK_THREAD_CPUTIME_ID, 0, &past, NULL), EINVAL);
    struct timespec bad = {0, 1000000000};
    CHECK_INT(clock_nanosleep(CLOCK_MONOTONIC, 0, &bad, NULL), EINVAL);
    clock_gettime(CLOCK_MONOTONIC, &a);
    struct timespec shortly = {0, 20000000};
    CHECK_INT(nanosleep(&shortly, NULL), 0);
    CHECK_INT(usleep(10000), 0);
    clock_gettime(CLOCK_MONOTONIC, &b);
    CHECK(ns(&b) - ns(&a) >= 30000000);

    /* A signal 0.2 s into a 10 s sleep: EINTR and about 9.8 s left. */
    handle(SIGALRM);
    struct itimerval it = {{0, 0}, {0, 200000}}, old;
    CHECK_INT(setitimer(ITIMER_REAL, &it, NULL), 0);
    struct timespec ten = {10, 0};
    errno = 0;
    CHECK_INT(nanosleep(&ten, &rem), -1);
    CHECK_INT(errno, EINTR);
    CHECK(rem.tv_sec >= 8 && rem.tv_sec <= 9);
    CHECK_INT(signals, 1);
    CHECK_INT(setitimer(ITIMER_REAL, &it, NULL), 0);
    CHECK_INT(clock_nanosleep(CLOCK_MONOTONIC, 0, &ten, &rem), EINTR);
    CHECK(rem.tv_sec >= 8 && rem.tv_sec <= 9);
    CHECK_INT(alarm(1), 0);
    unsigned left = sleep(5);  /* the unslept part, a part second counted whole */
    CHECK(left >= 3 && left <= 5);  /* 3 only on a heavily loaded machine */
    CHECK_INT(signals, 3);
    it.it_value.tv_sec = 100;
    CHECK_INT(setitimer(ITIMER_REAL, &it, NULL), 0);
    CHECK_INT(getitimer(ITIMER_REAL, &old), 0);
    CHECK(old.it_value.tv_sec >= 99 && old.it_value.tv_sec <= 100);
    CHECK_INT(alarm(0), 100);
    it.it_value.tv_sec = 1LL << 40;
    errno = 0;
    CHECK_INT(setitimer(ITIMER_REAL, &it, NULL), -1);
    CHECK_INT(errno, EOVERFLOW);

    /* Kernel timers: SIGEV_NONE counts down unseen, SIGEV_SIGNAL signals. */
    struct sigevent none = {.sigev_notify = SIGEV_NONE};
    timer_t id;
    CHECK_INT(timer_create(CLOCK_MONOTONIC, &none, &id), 0);
    struct itimerspec set = {{0, 0}, {50, 0}}, got;
    CHECK_INT(timer_settime(id, 0, &set, NULL), 0);
    CHECK_INT(timer_gettime(id, &got), 0);
    CHECK(got.it_value.tv_sec >= 49 && got.it_value.tv_sec <= 50);
    set.it_value.tv_sec = 1LL << 33;   /* past 2038 relative: the 64-bit call */
    CHECK_INT(timer_settime(id, 0, &set, &got), 0);
    CHECK(got.it_value.tv_sec >= 49 && got.it_value.tv_sec <= 50);
    CHECK_INT(timer_gettime(id, &got), 0);
    CHECK(got.it_value.tv_sec > (1LL << 32));
    CHECK_INT(timer_getoverrun(id), 0);
    CHECK_INT(timer_delete(id), 0);

    handle(SIGUSR1);
    struct sigevent sig = {.sigev_notify = SIGEV_SIGNAL, .sigev_signo = SIGUSR1};
    CHECK_INT(timer_create(CLOCK_MONOTONIC, &sig, &id), 0);
    struct itimerspec soon = {{0, 0}, {0, 10000000}};
    CHECK_INT(timer_settime(id, 0, &soon, NULL), 0);
    int before = signals;
    CHECK_INT(nanosleep(&ten, &rem), -1);
    CHECK_INT(signals, before + 1);
    CHECK_INT(timer_delete(id), 0);
    struct sigevent weird = {.sigev_notify = 77};
    errno = 0;
    CHECK_INT(timer_create(CLOCK_MONOTONIC, &weird, &id), -1);
    CHECK_INT(errno, EINVAL);
    return check_done();
}
