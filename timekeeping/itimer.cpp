// Interval timers: getitimer, setitimer, alarm and ualarm.  The kernel has
// only the old one-word timeval for them, so a 64-bit value that does not
// fit is refused (EOVERFLOW), never cut short.
#include "runtime/kernel/time.h"
#include "runtime/syscall.h"
#include <errno.h>
#include <sys/time.h>
#include <unistd.h>

namespace vela {

namespace {

void widen(const KernelItimerval32 &k, struct itimerval *v)
{
    v->it_interval = {k.interval.sec, k.interval.usec};
    v->it_value = {k.value.sec, k.value.usec};
}

long set_timer(int which, const struct itimerval *v, struct itimerval *old)
{
    if (!fits_time32(v->it_interval.tv_sec) || !fits_time32(v->it_value.tv_sec))
        return -EOVERFLOW;
    KernelItimerval32 k = {{(long)v->it_interval.tv_sec, (long)v->it_interval.tv_usec},
                           {(long)v->it_value.tv_sec, (long)v->it_value.tv_usec}},
                      o;
    long r = sys(__NR_setitimer, which, &k, old ? &o : nullptr);
    if (!r && old)
        widen(o, old);
    return r;
}

} // namespace

} // namespace vela

using namespace vela;

VELA_EXPORT int __getitimer_time64(int which, struct itimerval *v)
{
    KernelItimerval32 k;
    long r = sys(__NR_getitimer, which, &k);
    if (!r)
        widen(k, v);
    return (int)finish_syscall(r);
}

VELA_EXPORT int __setitimer_time64(int which, const struct itimerval *v, struct itimerval *old)
{
    return (int)finish_syscall(set_timer(which, v, old));
}

// The seconds left of the previous alarm, rounded to the nearest (and at
// least 1 when one was pending), as the real-time interval timer keeps it.
VELA_EXPORT unsigned alarm(unsigned seconds)
{
    struct itimerval v = {{0, 0}, {seconds, 0}}, old;
    if (seconds > (unsigned)kTime32Max)
        v.it_value.tv_sec = kTime32Max;
    if (set_timer(ITIMER_REAL, &v, &old))
        return 0;
    unsigned long long left = (unsigned long long)old.it_value.tv_sec + (old.it_value.tv_usec >= 500000);
    if (!left && old.it_value.tv_usec)
        left = 1;
    return (unsigned)left;
}

VELA_EXPORT unsigned ualarm(unsigned value, unsigned interval)
{
    struct itimerval v = {{interval / kMicrosPerSecond, (suseconds_t)(interval % kMicrosPerSecond)},
                          {value / kMicrosPerSecond, (suseconds_t)(value % kMicrosPerSecond)}},
                     old;
    if (set_timer(ITIMER_REAL, &v, &old))
        return (unsigned)-1;
    return (unsigned)(old.it_value.tv_sec * kMicrosPerSecond + old.it_value.tv_usec);
}
