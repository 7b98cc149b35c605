// The clocks for programs with 32-bit time: reading and setting the time
// of day and the POSIX clocks.  A reading must be exact, so one whose
// seconds no longer fit (after 19 January 2038 for the real-time clock)
// fails with EOVERFLOW rather than wrapping into the past.
#include "sysiface/time32.h"
#include <sys/timeb.h>

using namespace vela;

VELA_EXPORT Time32 time(Time32 *t)
{
    time_t now = __time64(nullptr);
    if (now == -1)
        return -1;
    if (overflows(now))
        return fail_overflow();
    if (t)
        *t = (Time32)now;
    return (Time32)now;
}

VELA_EXPORT int clock_gettime(clockid_t clk, Timespec32 *ts)
{
    if (!ts)
        return __clock_gettime64(clk, nullptr);
    struct timespec w;
    if (__clock_gettime64(clk, &w))
        return -1;
    if (overflows(w.tv_sec))
        return (int)fail_overflow();
    *ts = narrow(w);
    return 0;
}

VELA_EXPORT int gettimeofday(Timeval32 *__restrict tv, void *__restrict tz)
{
    if (!tv)
        return __gettimeofday_time64(nullptr, tz);
    struct timeval w;
    if (__gettimeofday_time64(&w, tz))
        return -1;
    if (overflows(w.tv_sec))
        return (int)fail_overflow();
    *tv = narrow(w);
    return 0;
}

// timespec_get reports failure as 0, not -1.
VELA_EXPORT int timespec_get(Timespec32 *ts, int base)
{
    struct timespec w;
    int r = __timespec_get_time64(&w, base);
    if (!r)
        return 0;
    if (overflows(w.tv_sec)) {
        set_errno(EOVERFLOW);
        return 0;
    }
    *ts = narrow(w);
    return r;
}

// The old struct timeb: 32-bit seconds, then the milliseconds and the two
// zone fields, padded to a word.
struct Timeb32 {
    Time32 time;
    unsigned short millitm;
    short timezone;
    short dstflag;
};
static_assert(sizeof(Timeb32) == 12);

VELA_EXPORT int ftime(Timeb32 *tb)
{
    struct timeb w;
    if (__ftime64(&w))
        return -1;
    if (overflows(w.time))
        return (int)fail_overflow();
    *tb = {(Time32)w.time, w.millitm, w.timezone, w.dstflag};
    return 0;
}

// The resolution is a status report: truncated, written only on success.
VELA_EXPORT int clock_getres(clockid_t clk, Timespec32 *ts)
{
    struct timespec w;
    if (__clock_getres_time64(clk, ts ? &w : nullptr))
        return -1;
    if (ts)
        *ts = narrow(w);
    return 0;
}

VELA_EXPORT int clock_settime(clockid_t clk, const Timespec32 *ts)
{
    struct timespec w = widen(*ts);
    return __clock_settime64(clk, &w);
}

VELA_EXPORT int settimeofday(const Timeval32 *tv, const struct timezone *tz)
{
    Widened<Timeval32> w(tv);
    return __settimeofday_time64(w.get(), tz);
}

VELA_EXPORT int stime(const Time32 *t)
{
    time_t w = *t;
    return __stime64(&w);
}
