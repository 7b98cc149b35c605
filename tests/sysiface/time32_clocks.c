/* The clocks, sleeps, timers and calendar conversions as a program built
 * for 32-bit time calls them: readings agree with the 64-bit entries,
 * values round-trip exactly, remaining and old values come back narrowed,
 * and results that do not fit fail with EOVERFLOW. */
// vela-test: cflags=-fno-builtin
#include "check.h"
#include "time32_old.h"
#include <errno.h>
#include <signal.h>
#include <stdlib.h>
#include <string.h>
#include <sys/time.h>
#include <sys/timerfd.h>

static void on_alarm(int sig) { (void)sig; }

/* A one-shot SIGALRM after `us` microseconds, through the old setitimer. */
static void alarm_in(long us)
{
    struct old_itimerval v = {{0, 0}, {us / 1000000, us % 1000000}};
    CHECK_INT(old_setitimer(ITIMER_REAL, &v, NULL), 0);
}

static void clocks(void)
{
    struct timespec w;
    struct old_timespec o;
    static const clockid_t ids[] = {CLOCK_REALTIME, CLOCK_MONOTONIC, CLOCK_PROCESS_CPUTIME_ID};
    for (size_t i = 0; i < sizeof ids / sizeof *ids; i++) {
        CASE_AT(i);
        CHECK_INT(clock_gettime(ids[i], &w), 0);
        CHECK_INT(old_clock_gettime(ids[i], &o), 0);
        CHECK(o.tv_sec - w.tv_sec >= 0 && o.tv_sec - w.tv_sec <= 2);
        CHECK(o.tv_nsec >= 0 && o.tv_nsec < 1000000000);
        struct old_timespec r = {-5, -5};
        CHECK_INT(old_clock_getres(ids[i], &r), 0);
        CHECK_INT(clock_getres(ids[i], &w), 0);
        CHECK_INT(r.tv_sec, w.tv_sec);
        CHECK_INT(r.tv_nsec, w.tv_nsec);
    }
    CASE_AT(-1);
    errno = 0;
    CHECK_INT(old_clock_gettime((clockid_t)12345, &o), -1);
    CHECK_INT(errno, EINVAL);

    /* (The test machines' clocks may read any time: only agreement with
     * the 64-bit entries is checked.) */
    old_time_t t0 = 0, t = old_time(&t0);
    CHECK_INT(t0, t);
    CHECK(time(NULL) - t <= 2);
    CHECK_INT(old_time(NULL) - t <= 2, 1);

    struct old_timeval tv;
    CHECK_INT(old_gettimeofday(&tv, NULL), 0);
    CHECK(tv.tv_sec - t >= 0 && tv.tv_sec - t <= 2);
    CHECK(tv.tv_usec >= 0 && tv.tv_usec < 1000000);
    CHECK_INT(old_gettimeofday(NULL, NULL), 0);

    CHECK_INT(old_timespec_get(&o, TIME_UTC), TIME_UTC);
    CHECK(o.tv_sec - t >= 0 && o.tv_sec - t <= 2);
    CHECK_INT(old_timespec_get(&o, 999), 0);

    struct old_timeb tb;
    memset(&tb, 0xa5, sizeof tb);
    CHECK_INT(old_ftime(&tb), 0);
    CHECK(tb.time - t >= 0 && tb.time - t <= 2);
    CHECK(tb.millitm < 1000);

    /* Setting: only requests the kernel refuses, so the machine's clock
     * stays as it is; they show the record reaches it whole. */
    struct old_timespec mono = {100, 0};
    errno = 0;
    CHECK_INT(old_clock_settime(CLOCK_MONOTONIC, &mono), -1);
    CHECK_INT(errno, EINVAL);
    struct old_timeval bad = {t, 2000000};
    errno = 0;
    CHECK_INT(old_settimeofday(&bad, NULL), -1);
    CHECK(errno == EINVAL || errno == EPERM);

    /* Reading the clock's tuning changes nothing. */
    struct old_timex ox;
    memset(&ox, 0, sizeof ox);
    int state = old_adjtimex(&ox);
    if (state == -1 && errno == ENOSYS) {
        check_put("note: adjtimex not available here\n");
    } else {
        CHECK(state >= 0);
        CHECK(ox.time.tv_sec - t >= 0 && ox.time.tv_sec - t <= 2);
        CHECK(ox.time.tv_usec >= 0 && ox.time.tv_usec < 1000000);
        CHECK(ox.tick > 0);
        struct old_timex cx;
        memset(&cx, 0, sizeof cx);
        CHECK_INT(old_clock_adjtime(CLOCK_REALTIME, &cx), state);
        CHECK_INT(cx.tick, ox.tick);
        CHECK_INT(cx.status, ox.status);
    }
}

static void sleeps(void)
{
    struct sigaction sa = {0};
    sa.sa_handler = on_alarm;
    CHECK_INT(sigaction(SIGALRM, &sa, NULL), 0);

    /* Interrupted after 100 ms of a 3 s sleep: what is left comes back. */
    struct old_timespec req = {3, 0}, rem = {-1, -1};
    alarm_in(100000);
    errno = 0;
    CHECK_INT(old_nanosleep(&req, &rem), -1);
    CHECK_INT(errno, EINTR);
    CHECK(rem.tv_sec >= 1 && rem.tv_sec <= 2);
    CHECK(rem.tv_nsec >= 0 && rem.tv_nsec < 1000000000);

    rem = (struct old_timespec){-1, -1};
    alarm_in(100000);
    CHECK_INT(old_clock_nanosleep(CLOCK_MONOTONIC, 0, &req, &rem), EINTR);
    CHECK(rem.tv_sec >= 1 && rem.tv_sec <= 2);

    /* An absolute sleep has no remainder to report. */
    struct old_timespec now, until;
    CHECK_INT(old_clock_gettime(CLOCK_MONOTONIC, &now), 0);
    until = (struct old_timespec){now.tv_sec + 3, now.tv_nsec};
    rem = (struct old_timespec){-1, -1};
    alarm_in(100000);
    CHECK_INT(old_clock_nanosleep(CLOCK_MONOTONIC, TIMER_ABSTIME, &until, &rem), EINTR);
    CHECK_INT(rem.tv_sec, -1);
    CHECK_INT(rem.tv_nsec, -1);

    rem = (struct old_timespec){-1, -1};
    alarm_in(100000);
    CHECK_INT(old_thrd_sleep(&req, &rem), -1);
    CHECK(rem.tv_sec >= 1 && rem.tv_sec <= 2);

    /* Uninterrupted: 0, and the remainder is left alone. */
    struct old_timespec shortest = {0, 1000000};
    rem = (struct old_timespec){-1, -1};
    CHECK_INT(old_nanosleep(&shortest, &rem), 0);
    CHECK_INT(rem.tv_sec, -1);
    struct old_timespec neg = {-1, 0};
    errno = 0;
    CHECK_INT(old_nanosleep(&neg, NULL), -1);
    CHECK_INT(errno, EINVAL);
}

static void timers(void)
{
    /* The interval timer: exact interval back, value no more than set. */
    struct old_itimerval v = {{7, 250000}, {50, 500000}}, g, old;
    CHECK_INT(old_setitimer(ITIMER_VIRTUAL, &v, NULL), 0);
    CHECK_INT(old_getitimer(ITIMER_VIRTUAL, &g), 0);
    CHECK_INT(g.it_interval.tv_sec, 7);
    CHECK_INT(g.it_interval.tv_usec, 250000);
    CHECK(g.it_value.tv_sec >= 49 && g.it_value.tv_sec <= 50);
    struct old_itimerval off = {{0, 0}, {0, 0}};
    memset(&old, 0xa5, sizeof old);
    CHECK_INT(old_setitimer(ITIMER_VIRTUAL, &off, &old), 0);
    CHECK_INT(old.it_interval.tv_sec, 7);
    CHECK_INT(old.it_interval.tv_usec, 250000);
    errno = 0;
    CHECK_INT(old_getitimer(99, &g), -1);
    CHECK_INT(errno, EINVAL);

    /* A POSIX timer. */
    struct sigevent sev = {0};
    sev.sigev_notify = SIGEV_NONE;
    timer_t tm;
    CHECK_INT(timer_create(CLOCK_MONOTONIC, &sev, &tm), 0);
    struct old_itimerspec s = {{1, 5}, {100, 7}}, gs, os;
    CHECK_INT(old_timer_settime(tm, 0, &s, NULL), 0);
    CHECK_INT(old_timer_gettime(tm, &gs), 0);
    CHECK_INT(gs.it_interval.tv_sec, 1);
    CHECK_INT(gs.it_interval.tv_nsec, 5);
    CHECK(gs.it_value.tv_sec >= 99 && gs.it_value.tv_sec <= 100);
    struct old_itimerspec zero = {{0, 0}, {0, 0}};
    CHECK_INT(old_timer_settime(tm, 0, &zero, &os), 0);
    CHECK_INT(os.it_interval.tv_sec, 1);
    CHECK_INT(os.it_interval.tv_nsec, 5);
    struct old_itimerspec badns = {{0, 0}, {1, 1000000000}};
    errno = 0;
    CHECK_INT(old_timer_settime(tm, 0, &badns, NULL), -1);
    CHECK_INT(errno, EINVAL);
    timer_delete(tm);

    /* A timer descriptor. */
    int fd = timerfd_create(CLOCK_MONOTONIC, 0);
    CHECK(fd >= 0);
    struct old_itimerspec f = {{2, 9}, {200, 3}};
    CHECK_INT(old_timerfd_settime(fd, 0, &f, NULL), 0);
    CHECK_INT(old_timerfd_gettime(fd, &gs), 0);
    CHECK_INT(gs.it_interval.tv_sec, 2);
    CHECK_INT(gs.it_interval.tv_nsec, 9);
    CHECK(gs.it_value.tv_sec >= 199 && gs.it_value.tv_sec <= 200);
    CHECK_INT(old_timerfd_settime(fd, 0, &zero, &os), 0);
    CHECK_INT(os.it_interval.tv_sec, 2);
    close(fd);
}

static int same_tm(const struct tm *a, const struct tm *b)
{
    return a->tm_year == b->tm_year && a->tm_mon == b->tm_mon && a->tm_mday == b->tm_mday &&
           a->tm_hour == b->tm_hour && a->tm_min == b->tm_min && a->tm_sec == b->tm_sec &&
           a->tm_wday == b->tm_wday && a->tm_yday == b->tm_yday && a->tm_isdst == b->tm_isdst;
}

static void calendar(void)
{
    /* Values at the ends of the 32-bit range and around the epoch: every
     * conversion agrees with the 64-bit one of the same value. */
    static const long cases[] = {-2147483647L - 1, -86401, -1, 0, 1, 951782400, 2147483647L};
    for (size_t i = 0; i < sizeof cases / sizeof *cases; i++) {
        CASE_AT(i);
        old_time_t o = cases[i];
        time_t w = cases[i];
        struct tm a, b, utc;
        CHECK(old_gmtime_r(&o, &utc) == &utc);
        CHECK(gmtime_r(&w, &b) == &b);
        CHECK(same_tm(&utc, &b));
        CHECK(same_tm(old_gmtime(&o), &b));
        CHECK(old_localtime_r(&o, &a) == &a);
        CHECK(localtime_r(&w, &b) == &b);
        CHECK(same_tm(&a, &b));
        CHECK(same_tm(old_localtime(&o), &b));
        char ba[32], bb[32];
        CHECK_STR(old_ctime_r(&o, ba), ctime_r(&w, bb));
        CHECK_STR(old_ctime(&o), bb);
        /* ...and comes back. */
        CHECK_INT(old_timegm(&utc), o);
        struct tm l = b;
        CHECK_INT(old_mktime(&l), o);
    }
    CASE_AT(-1);

    old_time_t m1 = -1;
    struct tm *g = old_gmtime(&m1);
    CHECK_INT(g->tm_year, 69);
    CHECK_INT(g->tm_mon, 11);
    CHECK_INT(g->tm_mday, 31);
    CHECK_INT(g->tm_hour, 23);
    CHECK_INT(g->tm_min, 59);
    CHECK_INT(g->tm_sec, 59);

    volatile long hi = 2147483647L, lo = -2147483647L - 1;
    CHECK(old_difftime(hi, lo) == 4294967295.0);
    CHECK(old_difftime(lo, hi) == -4294967295.0);

    /* Normalised in place when it fits. */
    struct tm tm = {0};
    tm.tm_year = 100, tm.tm_mon = 0, tm.tm_mday = 32, tm.tm_isdst = 0;
    CHECK_INT(old_timegm(&tm), 949363200);
    CHECK_INT(tm.tm_mon, 1);
    CHECK_INT(tm.tm_mday, 1);

    /* 2040: mktime fails and leaves the record alone; timegm fails but
     * the record is normalised, as its 64-bit function does. */
    struct tm y = {0}, copy;
    y.tm_year = 140, y.tm_mon = 0, y.tm_mday = 32, y.tm_isdst = -1;
    copy = y;
    errno = 0;
    CHECK_INT(old_mktime(&y), -1);
    CHECK_INT(errno, EOVERFLOW);
    CHECK_MEM(&y, &copy, sizeof y);
    errno = 0;
    CHECK_INT(old_timegm(&y), -1);
    CHECK_INT(errno, EOVERFLOW);
    CHECK_INT(y.tm_mon, 1);
    CHECK_INT(y.tm_mday, 1);
    /* The last second that fits, and the first that does not. */
    struct tm edge = {0};
    edge.tm_year = 138, edge.tm_mon = 0, edge.tm_mday = 19, edge.tm_hour = 3, edge.tm_min = 14,
    edge.tm_sec = 7;
    CHECK_INT(old_timegm(&edge), 2147483647L);
    edge.tm_sec = 8;
    errno = 0;
    CHECK_INT(old_timegm(&edge), -1);
    CHECK_INT(errno, EOVERFLOW);
}

int main(void)
{
    setenv("TZ", "CET-1CEST,M3.5.0,M10.5.0/3", 1);
    tzset();
    clocks();
    sleeps();
    timers();
    calendar();
    return check_done();
}
