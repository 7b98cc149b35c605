// _Fork: the kernel fork and what the child must fix at once.
//
// The child starts as a copy of the calling thread only.  Its descriptor
// still describes the parent's thread: it gets its own id (registered as
// the clear-tid address on the thread-list lock word, as every thread's
// is), an empty robust list and a thread list of itself.  The locks-needed
// flag drops to -1 when threads ever existed, so the child's next lock
// calls still take locks once (a lock held across the fork then resets).
//
// Signals are blocked around the fork so that no handler runs in the child
// before these fix-ups (a handler calling raise would signal the parent).
// A process that has never installed a handler has nothing that could
// run there, and skips the two mask changes.
#include "runtime/signal.h"
#include "sysiface/process.h"
#include "runtime/abort.h"
#include "runtime/syscall.h"
#include "runtime/kernel/signal.h"
#include "threading/descriptor.h"
#include "threading/lock.h"
#include <unistd.h>

namespace vela {

// Asynchronous I/O, when a program uses it: keeps its queue map steady
// across the fork (-1 before, 0 in the parent, 1 in the child, which
// forgets the parent's requests).
void aio_atfork(int who) __attribute__((weak));

void fork_child_fixups()
{
    Thread *me = self();
    me->tid = (int)sys(__NR_set_tid_address, &thread_list_lock_word);
    me->robust_offset = 0;
    me->robust_pending = nullptr;
    me->prev = me->next = me;
    thread_list_lock_word = 0;
    libc.threads_minus_1 = 0;
    if (libc.need_locks)
        libc.need_locks = -1;
}

long fork_raw()
{
    bool handlers = handler_set[0] | handler_set[1];
    KernelSigset old;
    if (handlers)
        set_signal_mask(SIG_BLOCK, &kAllSignals, &old);
    if (aio_atfork)
        aio_atfork(-1);
    lock(&abort_lock);
    long r = sys(__NR_fork);
    if (r == 0)
        fork_child_fixups();
    unlock(&abort_lock);
    if (aio_atfork)
        aio_atfork(r == 0 ? 1 : 0);
    if (handlers)
        set_signal_mask(SIG_SETMASK, &old, nullptr);
    return r;
}

} // namespace vela

VELA_EXPORT pid_t _Fork(void) { return (pid_t)vela::finish_syscall(vela::fork_raw()); }
