#include "runtime/base.h"
#include "timekeeping/clock.h"

using namespace vela;

// TIME_UTC is the only base: the real-time clock.  0 on failure.
VELA_EXPORT int __timespec_get_time64(struct timespec *ts, int base)
{
    Time64 t;
    if (base != TIME_UTC || clock_read(CLOCK_REALTIME, &t))
        return 0;
    ts->tv_sec = t.sec;
    ts->tv_nsec = t.nsec;
    return base;
}
