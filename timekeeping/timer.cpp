// POSIX timers.  A timer that notifies by a signal, a thread id or not at
// all is the kernel's timer, and its handle is the kernel's id.
//
// SIGEV_THREAD timers run their function in a thread of the library's
// own, which waits for the reserved timer signal; their handle is a
// negative number naming that thread.  They need the thread layer, which
// is not in place yet: until it is, timer_create refuses them with
// ENOTSUP, and every other call treats a handle as the kernel's id.
#include "runtime/kernel/signal.h"
#include "runtime/kernel/time.h"
#include "runtime/syscall.h"
#include "timekeeping/clock.h"
#include <errno.h>
#include <time.h>

namespace vela {

namespace {

inline int kernel_id(timer_t t) { return (int)(intptr_t)t; }

inline KernelItimerspec64 to_kernel(const struct itimerspec *v)
{
    return {{v->it_interval.tv_sec, v->it_interval.tv_nsec}, {v->it_value.tv_sec, v->it_value.tv_nsec}};
}

inline void from_kernel(const KernelItimerspec64 &k, struct itimerspec *v)
{
    v->it_interval.tv_sec = k.interval.sec;
    v->it_interval.tv_nsec = (long)k.interval.nsec;
    v->it_value.tv_sec = k.value.sec;
    v->it_value.tv_nsec = (long)k.value.nsec;
}

inline KernelItimerspec64 widen(const KernelItimerspec32 &o)
{
    return {{o.interval.sec, o.interval.nsec}, {o.value.sec, o.value.nsec}};
}

} // namespace

} // namespace vela

using namespace vela;

VELA_EXPORT int timer_create(clockid_t clk, struct sigevent *ev, timer_t *id)
{
    KernelSigevent k = {};
    if (ev) {
        switch (ev->sigev_notify) {
        case SIGEV_SIGNAL:
        case SIGEV_NONE:
        case SIGEV_THREAD_ID:
            break;
        case SIGEV_THREAD:
            return (int)set_errno(ENOTSUP);
        default:
            return (int)set_errno(EINVAL);
        }
        k.value = ev->sigev_value.sival_int;
        k.signo = ev->sigev_signo;
        k.notify = ev->sigev_notify;
        if (ev->sigev_notify == SIGEV_THREAD_ID)
            k.tid = ev->sigev_notify_thread_id;
    }
    int kid;
    long r = sys(__NR_timer_create, clk, ev ? &k : nullptr, &kid);
    if (r)
        return (int)finish_syscall(r);
    *id = (timer_t)(intptr_t)kid;
    return 0;
}

VELA_EXPORT int timer_delete(timer_t t) { return (int)finish_syscall(sys(__NR_timer_delete, kernel_id(t))); }

VELA_EXPORT int timer_getoverrun(timer_t t)
{
    return (int)finish_syscall(sys(__NR_timer_getoverrun, kernel_id(t)));
}

VELA_EXPORT int __timer_gettime64(timer_t t, struct itimerspec *v)
{
    KernelItimerspec64 k;
    long r = sys(__NR_timer_gettime64, kernel_id(t), &k);
    if (r == -ENOSYS) {
        KernelItimerspec32 o;
        r = sys(__NR_timer_gettime, kernel_id(t), &o);
        k = widen(o);
    }
    if (!r)
        from_kernel(k, v);
    return (int)finish_syscall(r);
}

// The old call when every time fits it and no old value is asked for (an
// old value may not fit); otherwise the 64-bit call, and ENOTSUP from a
// kernel without it.
VELA_EXPORT int __timer_settime64(timer_t t, int flags, const struct itimerspec *v, struct itimerspec *old)
{
    KernelItimerspec64 k = to_kernel(v);
    long r = -ENOSYS;
    if (old || !fits_time32(k.interval.sec) || !fits_time32(k.value.sec)) {
        KernelItimerspec64 o;
        r = sys(__NR_timer_settime64, kernel_id(t), flags, &k, old ? &o : nullptr);
        if (!r && old)
            from_kernel(o, old);
        if (r != -ENOSYS)
            return (int)finish_syscall(r);
        if (!fits_time32(k.interval.sec) || !fits_time32(k.value.sec))
            return (int)finish_syscall(-ENOTSUP);
    }
    KernelItimerspec32 n = {{(long)k.interval.sec, (long)k.interval.nsec}, {(long)k.value.sec, (long)k.value.nsec}},
                       o;
    r = sys(__NR_timer_settime, kernel_id(t), flags, &n, old ? &o : nullptr);
    if (!r && old)
        from_kernel(widen(o), old);
    return (int)finish_syscall(r);
}
