// Interval timers.  The kernel's itimerval is four 32-bit words (the old
// timeval); the public one has 64-bit seconds.
#include "runtime/syscall.h"
#include "runtime/kernel/time.h"
#include <errno.h>
#include <sys/time.h>

using namespace vela;

namespace {

void widen(const KernelItimer32 &k, struct itimerval *v)
{
    v->it_interval.tv_sec = k.interval_sec;
    v->it_interval.tv_usec = k.interval_usec;
    v->it_value.tv_sec = k.value_sec;
    v->it_value.tv_usec = k.value_usec;
}

bool fits(const struct timeval &t) { return t.tv_sec >= -kTime32Max - 1 && t.tv_sec <= kTime32Max; }

} // namespace

VELA_EXPORT int __getitimer_time64(int which, struct itimerval *v)
{
    KernelItimer32 k;
    long r = sys(__NR_getitimer, which, &k);
    if (r == 0)
        widen(k, v);
    return (int)finish_syscall(r);
}

// A time the old call cannot carry is refused rather than cut short.
VELA_EXPORT int __setitimer_time64(int which, const struct itimerval *v, struct itimerval *old)
{
    if (!fits(v->it_interval) || !fits(v->it_value))
        return (int)set_errno(ENOTSUP);
    const KernelItimer32 k = {(long)v->it_interval.tv_sec, (long)v->it_interval.tv_usec,
                              (long)v->it_value.tv_sec, (long)v->it_value.tv_usec};
    KernelItimer32 ko;
    long r = sys(__NR_setitimer, which, &k, old ? &ko : nullptr);
    if (r == 0 && old)
        widen(ko, old);
    return (int)finish_syscall(r);
}
