#include "runtime/base.h"
#include "runtime/kernel/time.h"
#include "timekeeping/clock.h"

using namespace vela;

// The process's CPU time in microseconds (CLOCKS_PER_SEC), or -1 when the
// clock fails or the value no longer fits the 32-bit clock_t.
VELA_EXPORT clock_t clock()
{
    Time64 t;
    if (clock_read(CLOCK_PROCESS_CPUTIME_ID, &t) || t.sec > kTime32Max / kMicrosPerSecond)
        return -1;
    long long us = t.sec * kMicrosPerSecond + t.nsec / 1000;
    return us > kTime32Max ? -1 : (clock_t)us;
}
