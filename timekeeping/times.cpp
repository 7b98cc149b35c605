#include "runtime/syscall.h"
#include <sys/times.h>

using namespace vela;

// Clock ticks since an arbitrary point.  That count may be any value,
// including one that looks negative, so only a raw result in the error
// range is a failure.
VELA_EXPORT clock_t times(struct tms *buf)
{
    return (clock_t)finish_syscall(sys(__NR_times, buf));
}
