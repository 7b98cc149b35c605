#include "runtime/syscall.h"
#include "timekeeping/clock.h"
#include <sys/time.h>

using namespace vela;

// The zone argument is obsolete and ignored; a null tv reads nothing.
VELA_EXPORT int __gettimeofday_time64(struct timeval *tv, void *)
{
    if (!tv)
        return 0;
    Time64 t;
    int r = clock_read(CLOCK_REALTIME, &t);
    if (r)
        return (int)finish_syscall(r);
    tv->tv_sec = t.sec;
    tv->tv_usec = t.nsec / 1000;
    return 0;
}
