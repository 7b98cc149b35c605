// fork: the fork handlers and the lock protocol around _Fork.
//
// Once threads exist another thread may hold any internal lock at the
// moment of the fork, and the child, which has only the caller, would
// find it held for ever.  So fork takes, in a fixed order, the
// thread-creation lock, every process-wide lock of the subsystems linked
// in, the allocator's lock and the thread-list lock; the parent releases
// them afterwards and the child resets them.  Each lock is referred to
// weakly: a static program without the subsystem has no lock to take.
#include "sysiface/process.h"
#include "runtime/syscall.h"
#include "runtime/exit_handlers.h"
#include "runtime/kernel/signal.h"
#include "alloc/private.h"
#include "threading/descriptor.h"
#include "threading/fork.h"
#include "threading/lock.h"
#include "threading/thread.h"
#include <errno.h>
#include <unistd.h>

namespace vela {

// Weak references to the locks other subsystems define.
extern volatile int quick_lock __attribute__((weak));
extern HandlerTable exit_handlers __attribute__((weak));
extern volatile int locale_lock __attribute__((weak));
extern volatile int random_lock __attribute__((weak));
extern volatile int open_list_word __attribute__((weak));
extern volatile int log_lock __attribute__((weak));
extern volatile int zone_lock __attribute__((weak));
extern LibraryRwLock thread_creation_lock __attribute__((weak));
extern LibraryRwLock key_lock __attribute__((weak));
void run_fork_handlers(int who) __attribute__((weak));
void malloc_atfork(int who) __attribute__((weak));
// The loader lock and the constructor lock (loader/open_module.cpp), taken
// first: dlopen takes the thread-creation lock inside the loader lock.
void loader_atfork(int who) __attribute__((weak));

namespace {

constexpr int kForkLocks = 7;

// The fork lock list in its order; null where the subsystem is absent.
void fork_locks(volatile int *out[kForkLocks])
{
    out[0] = &quick_lock;
    out[1] = &exit_handlers ? &exit_handlers.lock : nullptr;
    out[2] = &locale_lock;
    out[3] = &random_lock;
    out[4] = &open_list_word;
    out[5] = &log_lock;
    out[6] = &zone_lock;
}

} // namespace
} // namespace vela

using namespace vela;

VELA_EXPORT pid_t fork(void)
{
    if (run_fork_handlers)
        run_fork_handlers(-1);
    // Application signals stay blocked while the locks are held, so that
    // no handler runs with them; _Fork blocks every signal around the
    // kernel fork itself.  Without locks to take there is nothing between
    // the two to protect, and the mask is left to _Fork alone.
    bool locked = libc.need_locks > 0;
    KernelSigset old;
    volatile int *locks[kForkLocks];
    if (locked) {
        set_signal_mask(SIG_BLOCK, &kApplicationSignals, &old);
        if (loader_atfork)
            loader_atfork(-1);
        if (&key_lock)
            rw_read_lock(&key_lock);
        if (&thread_creation_lock)
            rw_write_lock(&thread_creation_lock);
        fork_locks(locks);
        for (volatile int *l : locks)
            if (l)
                lock(l);
        if (malloc_atfork)
            malloc_atfork(-1);
        thread_list_lock();
    }

    Thread *me = self();
    Thread *others = me->next;
    long r = fork_raw();
    bool child = r == 0;

    if (locked) {
        if (child) {
            // The copied list names threads that do not exist here.
            for (Thread *t = others; t != me; t = t->next)
                t->tid = -1;
            mapping_reset();
        }
        thread_list_unlock();
        if (malloc_atfork)
            malloc_atfork(child ? 1 : 0);
        for (volatile int *l : locks) {
            if (!l)
                continue;
            if (child)
                *l = 0;
            else
                unlock(l);
        }
        if (&thread_creation_lock) {
            if (child)
                thread_creation_lock = LibraryRwLock{};
            else
                rw_write_unlock(&thread_creation_lock);
        }
        if (&key_lock) {
            if (child)
                key_lock = LibraryRwLock{};
            else
                rw_read_unlock(&key_lock);
        }
        if (loader_atfork)
            loader_atfork(child ? 1 : 0);
        set_signal_mask(SIG_SETMASK, &old, nullptr);
    }
    if (run_fork_handlers)
        run_fork_handlers(child ? 1 : 0);
    // After the handlers, so that they cannot change what errno reports.
    return (pid_t)finish_syscall(r);
}
