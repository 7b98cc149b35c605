// Unlocking a mutex.
#include "threading/sync.h"
#include "runtime/syscall.h"
#include <errno.h>

namespace vela {

int mutex_unlock_owner(Mutex *m)
{
    int type = m->type;
    bool priv = mutex_private(m);
    // Read before the release: afterwards another thread may take, destroy and free the mutex.
    int waiters = m->waiters;
    Thread *td = self();
    int old = m->lock;
    if ((old & kFutexTidMask) != td->tid)
        return EPERM;
    // The count holds the locks beyond the first: after three locks it is 2, and the third unlock
    // finds 0 and releases.
    if ((type & kMutexKindMask) == PTHREAD_MUTEX_RECURSIVE && m->count) {
        m->count--;
        return 0;
    }
    // Unlocked while still marked owner-died, without
    // pthread_mutex_consistent: nobody may have it again.
    int next_word = (type & kMutexRobust) && (old & kFutexOwnerDied) ? kNotRecoverable : 0;
    // The pending word names the mutex while it is off the list but not yet released, so the
    // kernel still finds it if the thread dies in between. The hold keeps pthread_mutex_destroy
    // waiting until that word is cleared.
    if (!priv) {
        td->robust_pending = (void *)&m->next;
        mapping_hold();
    }
    *static_cast<void *volatile *>(m->prev) = m->next;
    if (m->next != &td->robust_head)
        static_cast<void *volatile *>(m->next)[-1] = m->prev;
    if (type & kMutexPi) {
        if ((old & kFutexWaiters) || a_cas(&m->lock, old, next_word) != old) {
            // A nonzero waiter count makes the next owner's mutex_trylock_owner give the lock back
            // and return ENOTRECOVERABLE.
            if (next_word)
                m->waiters = -1;
            sys(__NR_futex, &m->lock, kFutexUnlockPi | (priv ? kFutexPrivate : 0));
        }
        // The kernel has already handed the mutex to a sleeper.
        waiters = 0;
        old = 0;
    } else {
        old = a_swap(&m->lock, next_word);
    }
    if (!priv) {
        td->robust_pending = nullptr;
        mapping_release();
    }
    if (waiters || old < 0)
        futex_wake(&m->lock, 1, priv);
    return 0;
}

} // namespace vela

using namespace vela;

VELA_EXPORT int pthread_mutex_unlock(pthread_mutex_t *m)
{
    return mutex_unlock(as_mutex(m));
}

VELA_EXPORT int mtx_unlock(mtx_t *m)
{
    return mutex_unlock(as_mutex(m));
}
