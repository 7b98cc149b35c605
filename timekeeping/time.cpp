#include "runtime/syscall.h"
#include "timekeeping/clock.h"

using namespace vela;

// The real-time clock cannot fail on a working kernel; should it, the
// result is -1 with errno set, as for any clock.
VELA_EXPORT time_t __time64(time_t *t)
{
    Time64 now;
    int r = clock_read(CLOCK_REALTIME, &now);
    if (r)
        return finish_syscall(r);
    if (t)
        *t = now.sec;
    return now.sec;
}
