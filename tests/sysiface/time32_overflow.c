/* Clock readings past the 32-bit range.  A reading must be exact, so the
 * old clock_gettime fails with EOVERFLOW once the seconds exceed 2^31 - 1,
 * while the 64-bit entry goes on; status values (a resolution, a timer's
 * remaining time) are still reported.  The monotonic and boot-time clocks
 * are moved past 2^31 seconds in a time namespace; the real-time clock
 * cannot be moved without changing the machine's time, so time() and
 * gettimeofday past 2038 are not shown here. */
#define _GNU_SOURCE
#include "check.h"
#include "time32_old.h"
#include <errno.h>
#include <fcntl.h>
#include <sched.h>
#include <stdio.h>
#include <string.h>
#include <sys/wait.h>
#include <unistd.h>

#ifndef CLONE_NEWTIME
#define CLONE_NEWTIME 0x80
#endif

static const long long shift = 2200000000LL;

static int in_shifted_namespace(void)
{
    struct timespec t;
    CHECK_INT(clock_gettime(CLOCK_MONOTONIC, &t), 0);
    CHECK(t.tv_sec >= shift);

    static const clockid_t ids[] = {CLOCK_MONOTONIC, CLOCK_BOOTTIME};
    for (size_t i = 0; i < 2; i++) {
        CASE_AT(i);
        struct old_timespec o = {-3, -3};
        errno = 0;
        CHECK_INT(old_clock_gettime(ids[i], &o), -1);
        CHECK_INT(errno, EOVERFLOW);
        CHECK_INT(o.tv_sec, -3);
        CHECK_INT(clock_gettime(ids[i], &t), 0);
        CHECK_INT(old_clock_getres(ids[i], &o), 0);
        CHECK(o.tv_sec == 0 && o.tv_nsec > 0);
    }
    CASE_AT(-1);
    /* The real-time clock is not shifted: it still reads. */
    struct old_timespec r;
    CHECK_INT(old_clock_gettime(CLOCK_REALTIME, &r), 0);

    /* A timer armed at an absolute monotonic time past 2^31 s reports its
     * remaining time, which fits. */
    struct sigevent sev = {0};
    sev.sigev_notify = SIGEV_NONE;
    timer_t tm;
    CHECK_INT(timer_create(CLOCK_MONOTONIC, &sev, &tm), 0);
    struct itimerspec at = {{0, 0}, {t.tv_sec + 100, 0}};
    CHECK_INT(timer_settime(tm, TIMER_ABSTIME, &at, NULL), 0);
    struct old_itimerspec g;
    CHECK_INT(old_timer_gettime(tm, &g), 0);
    CHECK(g.it_value.tv_sec >= 98 && g.it_value.tv_sec <= 100);
    timer_delete(tm);

    /* Every 32-bit absolute monotonic time is now in the past. */
    struct old_timespec last = {2147483647L, 0};
    CHECK_INT(old_clock_nanosleep(CLOCK_MONOTONIC, TIMER_ABSTIME, &last, NULL), 0);
    return check_done();
}

int main(void)
{
    if (unshare(CLONE_NEWTIME)) {
        char why[80];
        snprintf(why, sizeof why, "no time namespace here (unshare: %s)", strerror(errno));
        SKIP(why);
    }
    int fd = open("/proc/self/timens_offsets", O_WRONLY);
    CHECK(fd >= 0);
    char line[80];
    int n = snprintf(line, sizeof line, "monotonic %lld 0\nboottime %lld 0\n", shift, shift);
    CHECK_INT(write(fd, line, n), n);
    close(fd);
    pid_t c = fork();
    if (c == 0)
        _exit(in_shifted_namespace());
    int st = 0;
    CHECK_INT(waitpid(c, &st, 0), c);
    CHECK(WIFEXITED(st));
    CHECK_INT(WEXITSTATUS(st), 0);
    return check_done();
}
