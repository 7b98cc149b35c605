// Interval timers, POSIX timers and timer descriptors for programs with
// 32-bit time.  A timer's state is a status report: narrowed by
// truncation, and written only when the call succeeded.
#include "sysiface/time32.h"
#include <sys/timerfd.h>

using namespace vela;

// A null v is passed down as null, so the 64-bit call decides what that means. On failure the
// caller's record stays untouched, because w may never have been filled.
VELA_EXPORT int getitimer(int which, Itimerval32 *v)
{
    struct itimerval w;
    if (__getitimer_time64(which, v ? &w : nullptr))
        return -1;
    if (v)
        *v = narrow(w);
    return 0;
}

VELA_EXPORT int setitimer(int which, const Itimerval32 *__restrict v, Itimerval32 *__restrict old)
{
    Widened<Itimerval32> w(v);
    struct itimerval o;
    // By the time the previous setting is narrowed the new timer is already in force, so this step
    // cannot turn the call into a failure.
    if (__setitimer_time64(which, w.get(), old ? &o : nullptr))
        return -1;
    if (old)
        *old = narrow(o);
    return 0;
}

VELA_EXPORT int timer_gettime(timer_t t, Itimerspec32 *v)
{
    struct itimerspec w;
    if (__timer_gettime64(t, v ? &w : nullptr))
        return -1;
    if (v)
        *v = narrow(w);
    return 0;
}

// The flags go down unchanged, so TIMER_ABSTIME still decides whether the widened value is a
// deadline or a delay.
VELA_EXPORT int timer_settime(timer_t t, int flags, const Itimerspec32 *__restrict v, Itimerspec32 *__restrict old)
{
    Widened<Itimerspec32> w(v);
    struct itimerspec o;
    if (__timer_settime64(t, flags, w.get(), old ? &o : nullptr))
        return -1;
    if (old)
        *old = narrow(o);
    return 0;
}

VELA_EXPORT int timerfd_gettime(int fd, Itimerspec32 *v)
{
    struct itimerspec w;
    // The failure test has to come before the narrowing, since only success gives w a meaningful
    // value.
    if (__timerfd_gettime64(fd, v ? &w : nullptr))
        return -1;
    if (v)
        *v = narrow(w);
    return 0;
}

VELA_EXPORT int timerfd_settime(int fd, int flags, const Itimerspec32 *v, Itimerspec32 *old)
{
    Widened<Itimerspec32> w(v);
    struct itimerspec o;
    if (__timerfd_settime64(fd, flags, w.get(), old ? &o : nullptr))
        return -1;
    if (old)
        *old = narrow(o);
    return 0;
}
