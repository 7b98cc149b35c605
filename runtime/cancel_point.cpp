// Cancellation points reach the kernel through here.

#include "runtime/syscall.h"
#include "threading/descriptor.h"
#include <errno.h>
#include <pthread.h>

extern "C" long __vela_syscall_cp_asm(volatile int *, long, long, long, long, long, long, long)
    __attribute__((visibility("hidden")));

namespace vela {
// Thread exit (threading/exit.cpp).  Weak: only pthread_cancel sets a
// request, and it brings thread exit in with it.
[[noreturn]] void thread_exit(void *result) __attribute__((weak));
} // namespace vela

// The cancellation action, run once a cancellation point finds a request
// pending: with cancellation enabled, or asynchronous, the thread exits as
// cancelled.  In masked mode (a condition wait, which must re-take its
// mutex before it leaves) the call fails with ECANCELED instead and
// cancellation becomes disabled, so that the caller's clean-up runs no
// cancellation point that would act again.
//
// It is also where the cancellation handler sends a thread that it finds
// blocked in (or about to enter) the entry sequence: the thread resumes at
// __vela_cp_cancel with the sequence's return address still in the link
// register, so the value returned here goes to cancellable_syscall's
// caller as the call's result.
extern "C" __attribute__((visibility("hidden"))) long __vela_cancel()
{
    vela::Thread *td = vela::self();
    if ((td->cancel_disable == vela::kCancelEnabled || td->cancel_async) && vela::thread_exit)
        vela::thread_exit(PTHREAD_CANCELED);
    td->cancel_disable = vela::kCancelDisabled;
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
