// Sleeping: clock_nanosleep, nanosleep, sleep and usleep, all cancellation
// points.
//
// A request whose seconds fit 32 bits goes through the old calls, which
// every kernel has.  A longer one needs clock_nanosleep_time64; a kernel
// without it sleeps the 32-bit maximum instead (for a relative sleep the
// excess is added back to the remaining time of an interrupted one).
#include "runtime/kernel/time.h"
#include "runtime/syscall.h"
#include "timekeeping/clock.h"
#include <errno.h>
#include <unistd.h>

namespace vela {

// 0 or a positive error number.
int sleep_on(clockid_t clk, int flags, const struct timespec *req, struct timespec *rem)
{
    if (clk == CLOCK_THREAD_CPUTIME_ID)
        return EINVAL;
    long long sec = req->tv_sec;
    long r = -ENOSYS;
    if (!fits_time32(sec)) {
        KernelTime64 k = {sec, req->tv_nsec}, left;
        r = sys_cp(__NR_clock_nanosleep_time64, clk, flags, &k, rem ? &left : nullptr);
        if (r == -EINTR && rem && !(flags & TIMER_ABSTIME)) {
            rem->tv_sec = left.sec;
            rem->tv_nsec = (long)left.nsec;
        }
        if (r != -ENOSYS)
            return (int)-r;
    }
    long long excess = 0;
    if (sec > kTime32Max) {
        excess = sec - kTime32Max;
        sec = kTime32Max;
    } else if (sec < -kTime32Max - 1) {
        sec = -kTime32Max - 1;
    }
    KernelTime32 k = {(long)sec, req->tv_nsec};
    if (clk == CLOCK_REALTIME && !flags)
        r = sys_cp(__NR_nanosleep, &k, &k);
    else
        r = sys_cp(__NR_clock_nanosleep, clk, flags, &k, &k);
    if (r == -EINTR && rem && !(flags & TIMER_ABSTIME)) {
        rem->tv_sec = k.sec + excess;
        rem->tv_nsec = k.nsec;
    }
    return (int)-r;
}

} // namespace vela

using namespace vela;

VELA_EXPORT int __clock_nanosleep_time64(clockid_t clk, int flags, const struct timespec *req,
                                         struct timespec *rem)
{
    return sleep_on(clk, flags, req, rem);
}

VELA_EXPORT int __nanosleep_time64(const struct timespec *req, struct timespec *rem)
{
    int e = sleep_on(CLOCK_REALTIME, 0, req, rem);
    return e ? (int)set_errno(e) : 0;
}

// The whole seconds not slept when a signal ends the sleep early (a part
// second left counts as one more).
VELA_EXPORT unsigned sleep(unsigned seconds)
{
    struct timespec req = {seconds, 0}, rem;
    if (sleep_on(CLOCK_REALTIME, 0, &req, &rem) == EINTR)
        return (unsigned)(rem.tv_sec + (rem.tv_nsec > 0));
    return 0;
}

VELA_EXPORT int usleep(unsigned us)
{
    struct timespec req = {us / kMicrosPerSecond, (long)(us % kMicrosPerSecond) * 1000};
    int e = sleep_on(CLOCK_REALTIME, 0, &req, nullptr);
    return e ? (int)set_errno(e) : 0;
}
