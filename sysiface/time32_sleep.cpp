// Sleeping for programs with 32-bit time.  What is left of an interrupted
// relative sleep is written back, truncated to 32-bit seconds, only when
// the sleep says it was interrupted and the caller asked for it.
#include "sysiface/time32.h"
#include <threads.h>

using namespace vela;

VELA_EXPORT int nanosleep(const Timespec32 *req, Timespec32 *rem)
{
    struct timespec w = widen(*req), left;
    int r = __nanosleep_time64(&w, rem ? &left : nullptr);
    if (r == -1 && errno == EINTR && rem)
        *rem = narrow(left);
    return r;
}

// Returns an error number, EINTR for an interruption; an absolute sleep
// has nothing left to report.
VELA_EXPORT int clock_nanosleep(clockid_t clk, int flags, const Timespec32 *req, Timespec32 *rem)
{
    struct timespec w = widen(*req), left;
    bool relative = !(flags & TIMER_ABSTIME);
    int r = __clock_nanosleep_time64(clk, flags, &w, rem && relative ? &left : nullptr);
    if (r == EINTR && rem && relative)
        *rem = narrow(left);
    return r;
}

// -1 for an interruption, another negative value for a failure.
VELA_EXPORT int thrd_sleep(const Timespec32 *req, Timespec32 *rem)
{
    struct timespec w = widen(*req), left;
    int r = __thrd_sleep_time64(&w, rem ? &left : nullptr);
    if (r == -1 && rem)
        *rem = narrow(left);
    return r;
}
