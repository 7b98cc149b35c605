// clone: a new task running fn(arg) on the caller's stack.
//
// Sharing the address space (CLONE_VM) leaves the child on its own: it is
// started by the raw trampoline and must not use what needs a thread
// descriptor of its own.  Any other child is a new process copying the
// calling thread, and gets what _Fork's child gets first: its own id, a
// thread list of itself, no held locks.  Signals stay blocked, as around
// fork, until those fix-ups are done, so that no handler runs in a child
// that still takes itself for its parent.
#include "runtime/abort.h"
#include "runtime/kernel/signal.h"
#include "sysiface/process.h"
#include "threading/lock.h"
#include "threading/thread.h"
#include <errno.h>
#include <sched.h>
#include <stdarg.h>

using namespace vela;

namespace {

// The thread pointer, the child-tid clearing and a thread of the caller's
// group need a descriptor the library would have to make: refused.
constexpr int kForeignThreadFlags = CLONE_THREAD | CLONE_SETTLS | CLONE_CHILD_CLEARTID;

// On the parent's stack; a child that does not share memory reads its own
// copy of it.
struct CloneStart {
    int (*fn)(void *);
    void *arg;
    KernelSigset mask;
};

int start_process(void *p)
{
    auto *s = (CloneStart *)p;
    fork_child_fixups();
    unlock(&abort_lock);
    set_signal_mask(SIG_SETMASK, &s->mask, nullptr);
    return s->fn(s->arg);
}

} // namespace

VELA_EXPORT int clone(int (*fn)(void *), void *stack, int flags, void *arg, ...)
{
    if (!fn || !stack || (flags & kForeignThreadFlags))
        return (int)set_errno(EINVAL);
    int *ptid = nullptr, *ctid = nullptr;
    void *tls = nullptr;
    if (flags & (CLONE_PIDFD | CLONE_PARENT_SETTID | CLONE_CHILD_SETTID)) {
        va_list ap;
        va_start(ap, arg);
        ptid = va_arg(ap, int *);
        if (flags & CLONE_CHILD_SETTID) {
            tls = va_arg(ap, void *);
            ctid = va_arg(ap, int *);
        }
        va_end(ap);
    }
    if (flags & CLONE_VM)
        return (int)finish_syscall(__vela_clone(fn, stack, (unsigned)flags, arg, ptid, tls, ctid));

    CloneStart s = {fn, arg, {}};
    set_signal_mask(SIG_BLOCK, &kAllSignals, &s.mask);
    lock(&abort_lock);
    long r = __vela_clone(start_process, stack, (unsigned)flags, &s, ptid, tls, ctid);
    unlock(&abort_lock);
    set_signal_mask(SIG_SETMASK, &s.mask, nullptr);
    return (int)finish_syscall(r);
}
