// Futex waits with an absolute deadline on any clock.
#include "threading/lock.h"
#include "threading/atomic.h"
#include "threading/descriptor.h"
#include "runtime/kernel/time.h"
#include "runtime/syscall.h"
#include <errno.h>

namespace vela {

// Turns an absolute deadline into the relative timeout a futex wait takes, then sleeps while the
// word still holds the expected value. The wait is a cancellation point; timed_wait runs the same
// path with cancellation disabled.
int timed_wait_cp(volatile int *addr, int expected, int clock, const Time64 *deadline, bool priv)
{
    int op = kFutexWait | (priv ? kFutexPrivate : 0);
    long r;
    if (deadline) {
        if ((unsigned)deadline->nsec >= (unsigned)kNanosPerSecond)
            return EINVAL;
        Time64 now;
        if (clock_read(clock, &now))
            return EINVAL;
        // Compared before subtracting: a deadline near the most negative
        // seconds would wrap round to one far in the future.
        if (deadline->sec < now.sec || (deadline->sec == now.sec && deadline->nsec < now.nsec))
            return ETIMEDOUT;
        long long sec = deadline->sec - now.sec;
        int nsec = deadline->nsec - now.nsec;
        // Borrows a second: from 8 s 300 ns to 10 s 100 ns gives 2 s and -200 ns, which becomes 1
        // s and 999999800 ns.
        if (nsec < 0) {
            sec--;
            nsec += kNanosPerSecond;
        }
        // Preset so that a timeout that fits 32-bit seconds goes straight to the old call.
        r = -ENOSYS;
        if (sec > kTime32Max) {
            KernelTime64 t64 = {sec, nsec};
            r = sys_cp(__NR_futex_time64, addr, op, expected, &t64);
        }
        if (r == -ENOSYS) {
            KernelTime32 t32 = {sec > kTime32Max ? kTime32Max : (long)sec, nsec};
            r = sys_cp(__NR_futex, addr, op, expected, &t32);
            if (r == -ENOSYS && priv)
                r = sys_cp(__NR_futex, addr, kFutexWait, expected, &t32);
        }
    } else {
        r = sys_cp(__NR_futex, addr, op, expected, 0);
        if (r == -ENOSYS && priv)
            r = sys_cp(__NR_futex, addr, kFutexWait, expected, 0);
    }
    switch (r) {
    case -EINTR:
        return eintr_reporting ? EINTR : 0;
    case -ETIMEDOUT:
    case -ECANCELED:
        return (int)-r;
    // A wake-up and a changed word both end here, so after 0 the caller must check the word again.
    default:
        return 0;
    }
}

int timed_wait(volatile int *addr, int expected, int clock, const Time64 *deadline, bool priv)
{
    Thread *td = self();
    uint8_t old = td->cancel_disable;
    td->cancel_disable = kCancelDisabled;
    int r = timed_wait_cp(addr, expected, clock, deadline, priv);
    // Puts back the saved value, since the caller may already have had cancellation disabled.
    td->cancel_disable = old;
    return r;
}

} // namespace vela
