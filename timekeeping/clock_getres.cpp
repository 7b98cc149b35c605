// clock_getres and timespec_getres: the resolution fits the old record on
// every kernel, so the 64-bit call is only a fallback-free first try.
#include "runtime/kernel/time.h"
#include "runtime/syscall.h"
#include "timekeeping/clock.h"
#include <errno.h>

namespace vela {

int clock_resolution(clockid_t clk, struct timespec *ts)
{
    KernelTime64 k;
    long r = sys(__NR_clock_getres_time64, clk, ts ? &k : nullptr);
    if (r == -ENOSYS) {
        KernelTime32 old;
        r = sys(__NR_clock_getres, clk, ts ? &old : nullptr);
        k = {old.sec, old.nsec};
    }
    if (!r && ts) {
        ts->tv_sec = k.sec;
        ts->tv_nsec = (long)k.nsec;
    }
    return (int)r;
}

} // namespace vela

using namespace vela;

VELA_EXPORT int __clock_getres_time64(clockid_t clk, struct timespec *ts)
{
    return (int)finish_syscall(clock_resolution(clk, ts));
}

// TIME_UTC's resolution; 0 for any other base.
VELA_EXPORT int __timespec_getres_time64(struct timespec *ts, int base)
{
    if (base != TIME_UTC || clock_resolution(CLOCK_REALTIME, ts))
        return 0;
    return base;
}
