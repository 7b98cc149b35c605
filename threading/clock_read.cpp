// Reading a clock inside the library: the 64-bit-time call first, the old
// one when the kernel lacks it.
#include "threading/lock.h"
#include "threading/atomic.h"
#include "threading/descriptor.h"
#include "runtime/syscall.h"
#include <errno.h>

namespace vela {

int clock_read(int clock, Time64 *ts)
{
    long long k[2];
    long r = sys(__NR_clock_gettime64, clock, k);
    if (r == -ENOSYS) {
        long old[2];
        r = sys(__NR_clock_gettime, clock, old);
        k[0] = old[0];
        k[1] = old[1];
    }
    if (r)
        return (int)r;
    ts->sec = k[0];
    ts->pad = 0;
    ts->nsec = (int)k[1];
    return 0;
}

} // namespace vela
