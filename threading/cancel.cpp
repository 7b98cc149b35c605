// Cancellation.  A request is a flag in the target's descriptor, acted on
// at cancellation points: the cancellable system-call entry tests it
// before entering the kernel, and signal 33 moves a thread that is blocked
// in the kernel out of the call.  The signal acts only inside the entry's
// window, before the system call's result is taken, so a call that has
// completed is never cancelled afterwards (its result would be lost).
#include "threading/thread.h"
#include "runtime/signal.h"
#include <errno.h>

extern "C" {
// ppc32/syscall_cp.S: the window is [__vela_cp_begin, __vela_cp_end);
// __vela_cp_cancel branches to the cancellation action.
extern const char __vela_cp_begin[] __attribute__((visibility("hidden")));
extern const char __vela_cp_end[] __attribute__((visibility("hidden")));
extern const char __vela_cp_cancel[] __attribute__((visibility("hidden")));
long __vela_cancel() __attribute__((visibility("hidden")));
}

namespace vela {
namespace {

volatile int handler_installed, install_lock;

void on_cancel_signal(int, siginfo_t *, void *uc)
{
    Thread *td = self();
    a_barrier();
    if (!td->cancel_requested || td->cancel_disable == kCancelDisabled)
        return;
    // The interrupted code resumes with the cancellation signal blocked:
    // it is acted on now or kept pending below, never taken in a loop.
    KernelSigset *resumed = kernel_set(&((ucontext_t *)uc)->uc_sigmask);
    resumed->word[signal_word(kSigCancel)] |= signal_bit(kSigCancel);
    if (td->cancel_async) {
        set_signal_mask(SIG_SETMASK, resumed, nullptr);
        __vela_cancel();
    }
    unsigned long pc = saved_pc(uc);
    if (pc >= (unsigned long)__vela_cp_begin && pc < (unsigned long)__vela_cp_end) {
        saved_pc(uc) = (unsigned long)__vela_cp_cancel;
        return;
    }
    // Somewhere else: the request waits for the next cancellation point,
    // which tests the flag; the signal stays pending meanwhile.
    sys(__NR_tkill, td->tid, kSigCancel);
}

// Once per process, and before any signal 33 is sent: a second thread
// that cancelled while the first was still installing would otherwise
// send it to a target with the default action, which ends the process.
void install_cancel_handler()
{
    LockGuard g(&install_lock);
    if (!handler_installed) {
        install_library_handler(kSigCancel, on_cancel_signal, SA_RESTART | SA_ONSTACK);
        a_store(&handler_installed, 1);
    }
}

void act_if_pending(Thread *td)
{
    if (td->cancel_requested && td->cancel_disable == kCancelEnabled)
        thread_exit(PTHREAD_CANCELED);
}

} // namespace
} // namespace vela

using namespace vela;

VELA_EXPORT int pthread_cancel(pthread_t t)
{
    if (!handler_installed)
        install_cancel_handler();
    Thread *target = thread_of(t);
    a_store(&target->cancel_requested, 1);
    Thread *me = self();
    if (target == me) {
        if (me->cancel_disable == kCancelEnabled && me->cancel_async)
            thread_exit(PTHREAD_CANCELED);
        return 0;
    }
    return signal_thread(target, kSigCancel);
}

VELA_EXPORT int pthread_setcancelstate(int state, int *old)
{
    if ((unsigned)state > kCancelMasked)
        return EINVAL;
    Thread *me = self();
    if (old)
        *old = me->cancel_disable;
    me->cancel_disable = (uint8_t)state;
    return 0;
}

VELA_EXPORT int pthread_setcanceltype(int type, int *old)
{
    if ((unsigned)type > PTHREAD_CANCEL_ASYNCHRONOUS)
        return EINVAL;
    Thread *me = self();
    if (old)
        *old = me->cancel_async;
    me->cancel_async = (uint8_t)type;
    if (type == PTHREAD_CANCEL_ASYNCHRONOUS)
        act_if_pending(me);
    return 0;
}

VELA_EXPORT void pthread_testcancel() { act_if_pending(self()); }
