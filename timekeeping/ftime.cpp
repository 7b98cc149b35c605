#include "runtime/base.h"
#include "timekeeping/clock.h"
#include <sys/timeb.h>

using namespace vela;

// Seconds and milliseconds of the real-time clock; the zone fields are
// obsolete and left 0.
VELA_EXPORT int __ftime64(struct timeb *tb)
{
    Time64 t = {};
    clock_read(CLOCK_REALTIME, &t);
    tb->time = t.sec;
    tb->millitm = (unsigned short)(t.nsec / 1000000);
    tb->timezone = 0;
    tb->dstflag = 0;
    return 0;
}
