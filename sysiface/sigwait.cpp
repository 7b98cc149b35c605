// Waiting for signals.  sigsuspend and sigtimedwait are cancellation
// points.
#include "runtime/signal.h"
#include "runtime/kernel/time.h"
#include "timekeeping/clock.h"
#include <errno.h>

using namespace vela;

VELA_EXPORT int sigpending(sigset_t *set)
{
    return (int)finish_syscall(sys(__NR_rt_sigpending, kernel_set(set), kSigsetBytes));
}

VELA_EXPORT int sigsuspend(const sigset_t *mask)
{
    return (int)finish_syscall(sys_cp(__NR_rt_sigsuspend, kernel_set(mask), kSigsetBytes));
}

namespace vela {

// One wait: the old call while the seconds fit its 32 bits, the 64-bit
// one otherwise; a kernel without that gets the seconds clamped.
static long timed_signal_wait(const KernelSigset *set, siginfo_t *info, const Time64 *t)
{
    if (t && (t->sec > kTime32Max || t->sec < -kTime32Max - 1)) {
        const KernelTime64 k = {t->sec, t->nsec};
        long r = sys_cp(__NR_rt_sigtimedwait_time64, set, info, &k, kSigsetBytes);
        if (r != -ENOSYS)
            return r;
    }
    KernelTime32 k32;
    if (t) {
        k32.sec = t->sec > kTime32Max ? kTime32Max : t->sec < -kTime32Max - 1 ? -kTime32Max - 1 : (long)t->sec;
        k32.nsec = t->nsec;
    }
    return sys_cp(__NR_rt_sigtimedwait, set, info, t ? &k32 : nullptr, kSigsetBytes);
}

// A signal that interrupts the wait without being one of those waited for
// (a handler ran) does not end it.
static long wait_signal(const sigset_t *set, siginfo_t *info, const struct timespec *timeout)
{
    long r;
    do
        r = timed_signal_wait(kernel_set(set), info, (const Time64 *)timeout);
    while (r == -EINTR);
    return r;
}

} // namespace vela

VELA_EXPORT int __sigtimedwait_time64(const sigset_t *set, siginfo_t *info, const struct timespec *timeout)
{
    return (int)finish_syscall(wait_signal(set, info, timeout));
}

VELA_EXPORT int sigwaitinfo(const sigset_t *set, siginfo_t *info)
{
    return (int)finish_syscall(wait_signal(set, info, nullptr));
}

// Unlike the other waits, sigwait reports a failure by its error number,
// as POSIX has it, and leaves errno alone.
VELA_EXPORT int sigwait(const sigset_t *set, int *sig)
{
    long r = wait_signal(set, nullptr, nullptr);
    if (is_error(r))
        return (int)-r;
    *sig = (int)r;
    return 0;
}
