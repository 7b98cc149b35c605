// Setting the clocks: clock_settime, settimeofday and stime.
#include "runtime/kernel/time.h"
#include "runtime/syscall.h"
#include "timekeeping/clock.h"
#include <errno.h>
#include <sys/time.h>

namespace vela {

// A time that fits goes through the old call; a later one needs the
// 64-bit call, and a kernel without it cannot be given that time.
int set_clock(clockid_t clk, const struct timespec *ts)
{
    if (fits_time32(ts->tv_sec)) {
        KernelTime32 old = {(long)ts->tv_sec, ts->tv_nsec};
        return (int)sys(__NR_clock_settime, clk, &old);
    }
    KernelTime64 k = {ts->tv_sec, ts->tv_nsec};
    long r = sys(__NR_clock_settime64, clk, &k);
    return r == -ENOSYS ? -ENOTSUP : (int)r;
}

} // namespace vela

using namespace vela;

VELA_EXPORT int __clock_settime64(clockid_t clk, const struct timespec *ts)
{
    return (int)finish_syscall(set_clock(clk, ts));
}

// The zone, obsolete, is passed on alone (the kernel still keeps it for
// file systems that store local times).
VELA_EXPORT int __settimeofday_time64(const struct timeval *tv, const struct timezone *tz)
{
    if (tz) {
        long r = sys(__NR_settimeofday, nullptr, tz);
        if (r)
            return (int)finish_syscall(r);
    }
    if (!tv)
        return 0;
    if ((unsigned long)tv->tv_usec >= (unsigned long)kMicrosPerSecond)
        return (int)finish_syscall(-EINVAL);
    struct timespec t = {tv->tv_sec, (long)tv->tv_usec * 1000};
    return (int)finish_syscall(set_clock(CLOCK_REALTIME, &t));
}

VELA_EXPORT int __stime64(const time_t *t)
{
    struct timespec ts = {*t, 0};
    return (int)finish_syscall(set_clock(CLOCK_REALTIME, &ts));
}
