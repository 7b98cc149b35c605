// Reading a clock inside the library: the 64-bit-time call first, the old
// one when the kernel lacks it.
#include "timekeeping/clock.h"
#include "runtime/kernel/time.h"
#include "runtime/syscall.h"
#include <errno.h>

namespace vela {

int clock_read(int clock, Time64 *ts)
{
    KernelTime64 k;
    long r = sys(__NR_clock_gettime64, clock, &k);
    if (r == -ENOSYS) {
        KernelTime32 old;
        r = sys(__NR_clock_gettime, clock, &old);
        k = {old.sec, old.nsec};
    }
    if (r)
        return (int)r;
    ts->sec = k.sec;
    ts->pad = 0;
    ts->nsec = (int)k.nsec;
    return 0;
}

} // namespace vela
