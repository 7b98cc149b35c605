// clock_gettime.  The clock is read through the vDSO or the 64-bit-time
// call, the old call on a kernel without that (clock_read), and before
// even that call existed the real-time clock is read with gettimeofday.
#include "runtime/kernel/time.h"
#include "runtime/syscall.h"
#include "timekeeping/clock.h"
#include <errno.h>

namespace vela {

namespace {

int read_clock(clockid_t clk, Time64 *ts)
{
    int r = clock_read(clk, ts);
    if (r == -ENOSYS && clk == CLOCK_REALTIME) {
        KernelTimeval32 tv;
        r = (int)sys(__NR_gettimeofday, &tv, nullptr);
        if (!r)
            *ts = {tv.sec, 0, (int)(tv.usec * 1000)};
    }
    return r;
}

} // namespace

} // namespace vela

using namespace vela;

// The public timespec is the kernel's 64-bit record read big-endian (the
// padding word is the high half of the nanoseconds, 0), so the clock fills
// the caller's record directly.
VELA_EXPORT int __clock_gettime64(clockid_t clk, struct timespec *ts)
{
    return (int)finish_syscall(read_clock(clk, (Time64 *)ts));
}
