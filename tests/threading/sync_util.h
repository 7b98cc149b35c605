/* Helpers for the synchronization tests: deadlines relative to now, and
 * elapsed time, on either clock. */
#ifndef SYNC_UTIL_H
#define SYNC_UTIL_H

#include <time.h>

#ifdef __VELA__
/* The clock is read with the kernel's 64-bit call directly, so these
 * tests depend only on the synchronization objects under test. */
#include <sys/syscall.h>
static int now_on(clockid_t clock, struct timespec *ts)
{
    register long r0 __asm__("r0") = SYS_clock_gettime64;
    register long r3 __asm__("r3") = clock;
    register long r4 __asm__("r4") = (long)ts;
    __asm__ __volatile__("sc" : "+r"(r0), "+r"(r3), "+r"(r4)
                         : : "memory", "cr0", "r5", "r6", "r7", "r8", "r9", "r10", "r11", "r12",
                           "ctr", "xer");
    return (int)r3;
}
#else
static int now_on(clockid_t clock, struct timespec *ts) { return clock_gettime(clock, ts); }
#endif

/* Now plus ms milliseconds on the clock. */
static struct timespec deadline_in(clockid_t clock, long ms)
{
    struct timespec ts;
    now_on(clock, &ts);
    ts.tv_sec += ms / 1000;
    ts.tv_nsec += (ms % 1000) * 1000000L;
    if (ts.tv_nsec >= 1000000000L) {
        ts.tv_sec++;
        ts.tv_nsec -= 1000000000L;
    }
    return ts;
}

/* Milliseconds from start to now on the clock. */
static long ms_since(clockid_t clock, const struct timespec *start)
{
    struct timespec now;
    now_on(clock, &now);
    return (long)((now.tv_sec - start->tv_sec) * 1000 + (now.tv_nsec - start->tv_nsec) / 1000000L);
}

#endif
