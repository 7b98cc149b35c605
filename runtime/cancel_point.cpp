// Cancellation points reach the kernel through here.

#include "runtime/syscall.h"
#include "threading/descriptor.h"
#include <errno.h>

extern "C" long __vela_syscall_cp_asm(volatile int *, long, long, long, long, long, long, long)
    __attribute__((visibility("hidden")));

// What a cancellation point does once a cancellation is pending.  In
// masked mode the call fails with ECANCELED and cancellation becomes
// disabled, so the caller can clean up; in enabled mode the thread exits as
// cancelled once thread exit exists to act on it.
extern "C" __attribute__((visibility("hidden"))) long __vela_cancel()
{
    vela::self()->cancel_disable = vela::kCancelDisabled;
    return -ECANCELED;
}

namespace vela {

long cancellable_syscall(long n, long a, long b, long c, long d, long e, long f)
{
    Thread *td = self();
    uint8_t st = td->cancel_disable;
    if (st == kCancelDisabled || (n == __NR_close && st != kCancelEnabled))
        return raw_syscall(n, a, b, c, d, e, f);
    long r = __vela_syscall_cp_asm(&td->cancel_requested, n, a, b, c, d, e, f);
    if (r == -EINTR && n != __NR_close && td->cancel_requested &&
        td->cancel_disable != kCancelDisabled)
        r = __vela_cancel();
    return r;
}

} // namespace vela
