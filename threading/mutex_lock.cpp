// Locking a mutex: trylock, lock and the timed lock.
//
// Normal mutexes keep no owner: 0 free, 16 held, bit 31 sleepers.  The
// owner-tracked kinds (recursive, error-checking, robust, priority-
// inheriting) store the owner's thread id in the lock word, as the kernel's
// robust-futex and priority-inheritance protocols read it, and link every
// held mutex into the owner's robust list so that thread exit (or the
// kernel, for process-shared ones) can mark it owner-died.
#include "threading/sync.h"
#include "runtime/kernel/thread.h"
#include "runtime/kernel/time.h"
#include "runtime/syscall.h"
#include <errno.h>
#include <threads.h>

namespace vela {

// The kernel learns of a thread's robust list only when the thread first
// takes a process-shared owner-tracked mutex: private ones are marked by
// the library's own thread exit.
static void register_robust_list(Thread *td)
{
    if (td->robust_offset)
        return;
    td->robust_offset = kRobustOffset;
    sys(__NR_set_robust_list, &td->robust_head, kRobustListHeadSize);
}

static void link_held(Thread *td, Mutex *m)
{
    void *first = td->robust_head;
    m->next = first;
    m->prev = &td->robust_head;
    if (first != &td->robust_head)
        static_cast<void *volatile *>(first)[-1] = (void *)&m->next;
    td->robust_head = (void *)&m->next;
    td->robust_pending = nullptr;
}

static long futex_unlock_pi(Mutex *m)
{
    return sys(__NR_futex, &m->lock, kFutexUnlockPi | (mutex_private(m) ? kFutexPrivate : 0));
}

int mutex_trylock_owner(Mutex *m)
{
    int type = m->type;
    Thread *td = self();
    int tid = td->tid;
    int old = m->lock;
    int own = old & kFutexTidMask;
    if (own == tid) {
        if ((type & kMutexPi) && m->count < 0) {
            // FUTEX_LOCK_PI has just made us the owner: finish the
            // bookkeeping the kernel cannot do.
            old &= kFutexOwnerDied;
            m->count = 0;
            goto pi_check;
        }
        if ((type & kMutexKindMask) == PTHREAD_MUTEX_RECURSIVE) {
            if ((unsigned)m->count >= (unsigned)kRecursionMax)
                return EAGAIN;
            m->count++;
            return 0;
        }
    }
    if (own == kFutexTidMask)
        return ENOTRECOVERABLE;
    if (own || (old && !(type & kMutexRobust)))
        return EBUSY;
    if (type & kMutexShared) {
        register_robust_list(td);
        if (m->waiters)
            tid |= kFutexWaiters;
        td->robust_pending = (void *)&m->next;
    }
    tid |= old & kFutexOwnerDied;
    if (a_cas(&m->lock, old, tid) != old) {
        td->robust_pending = nullptr;
        if ((type & (kMutexRobust | kMutexPi)) == (kMutexRobust | kMutexPi) && m->waiters)
            return ENOTRECOVERABLE;
        return EBUSY;
    }
pi_check:
    if ((type & kMutexPi) && m->waiters) {
        // A priority-inheriting mutex marked untrustworthy (see unlock):
        // give it back through the kernel.
        futex_unlock_pi(m);
        td->robust_pending = nullptr;
        return (type & kMutexRobust) ? ENOTRECOVERABLE : EBUSY;
    }
    link_held(td, m);
    if (old) {
        m->count = 0;
        return EOWNERDEAD;
    }
    return 0;
}

static int mutex_trylock_any(Mutex *m)
{
    if (!(m->type & kMutexTracked))
        return a_cas(&m->lock, 0, kNormalHeld) & kNormalHeld;
    return mutex_trylock_owner(m);
}

// FUTEX_LOCK_PI takes an absolute CLOCK_REALTIME deadline.  Seconds past
// 32 bits need futex_time64; the old call gets them clamped.
static long futex_lock_pi(Mutex *m, const Time64 *at)
{
    int op = kFutexLockPi | (mutex_private(m) ? kFutexPrivate : 0);
    if (!at)
        return sys(__NR_futex, &m->lock, op, 0, nullptr);
    long r = -ENOSYS;
    if (at->sec != (long)at->sec) {
        KernelTime64 t64 = {at->sec, at->nsec};
        r = sys(__NR_futex_time64, &m->lock, op, 0, &t64);
    }
    if (r != -ENOSYS)
        return r;
    long sec = at->sec > kTime32Max ? kTime32Max : at->sec < -kTime32Max - 1 ? -kTime32Max - 1 : (long)at->sec;
    KernelTime32 t32 = {sec, at->nsec};
    return sys(__NR_futex, &m->lock, op, 0, &t32);
}

// What POSIX asks of a thread that relocks a mutex it cannot have: sleep
// until the deadline, for ever without one.
static int wait_for_ever(const Time64 *at)
{
    volatile int zero = 0;
    int r;
    while ((r = timed_wait(&zero, 0, CLOCK_REALTIME, at, true)) == 0 || r == EINTR) {
    }
    return r;
}

static int mutex_lock_pi(Mutex *m, const Time64 *at)
{
    int type = m->type;
    Thread *td = self();
    if (type & kMutexShared)
        td->robust_pending = (void *)&m->next;
    long r;
    do
        r = -futex_lock_pi(m, at);
    while (r == EINTR);
    switch (r) {
    case 0:
        if (!(type & kMutexRobust) && ((m->lock & kFutexOwnerDied) || m->waiters)) {
            // The kernel handed over a mutex whose owner died, but this
            // one cannot report it: poison it and stall.
            m->waiters = -1;
            futex_unlock_pi(m);
            td->robust_pending = nullptr;
            break;
        }
        m->count = -1;
        return mutex_trylock_owner(m);
    case ETIMEDOUT:
        td->robust_pending = nullptr;
        return ETIMEDOUT;
    case EDEADLK:
        td->robust_pending = nullptr;
        if ((type & kMutexKindMask) == PTHREAD_MUTEX_ERRORCHECK)
            return EDEADLK;
        break;
    default:
        td->robust_pending = nullptr;
        break;
    }
    return wait_for_ever(at);
}

int mutex_timedlock(Mutex *m, const Time64 *at, int clock)
{
    int type = m->type;
    if (!(type & kMutexTracked) && !a_cas(&m->lock, 0, kNormalHeld))
        return 0;
    int r = mutex_trylock_any(m);
    if (r != EBUSY)
        return r;
    if (type & kMutexPi)
        return clock == CLOCK_REALTIME ? mutex_lock_pi(m, at) : EINVAL;
    // Owner-tracked kinds spin a little first.  A normal mutex sleeps at
    // once: bench/cond_pingpong and bench/mutex_contended spend fewer
    // instructions, and no more time, that way (a waiter woken by a
    // condition variable mostly finds the signaller still holding it).
    if (type & kMutexTracked)
        for (int spins = kLockSpins; spins-- && m->lock && !m->waiters;)
            a_barrier();
    bool priv = mutex_private(m);
    while ((r = mutex_trylock_any(m)) == EBUSY) {
        int v = m->lock;
        int own = v & kFutexTidMask;
        if (!own && (!v || (type & kMutexRobust)))
            continue;
        if ((type & kMutexKindMask) == PTHREAD_MUTEX_ERRORCHECK && own == self()->tid)
            return EDEADLK;
        a_inc(&m->waiters);
        int t = v | kFutexWaiters;
        a_cas(&m->lock, v, t);
        r = timed_wait(&m->lock, t, clock, at, priv);
        a_dec(&m->waiters);
        if (r && r != EINTR)
            break;
    }
    return r;
}

} // namespace vela

using namespace vela;

VELA_EXPORT int pthread_mutex_lock(pthread_mutex_t *m)
{
    return mutex_lock(as_mutex(m));
}

VELA_EXPORT int pthread_mutex_trylock(pthread_mutex_t *m)
{
    return mutex_trylock_any(as_mutex(m));
}

VELA_EXPORT int __pthread_mutex_timedlock_time64(pthread_mutex_t *__restrict m,
                                                 const struct timespec *__restrict at)
{
    return mutex_timedlock(as_mutex(m), as_time(at));
}

VELA_EXPORT int pthread_mutex_clocklock(pthread_mutex_t *__restrict m, clockid_t clock,
                                        const struct timespec *__restrict at)
{
    if (clock != CLOCK_REALTIME && clock != CLOCK_MONOTONIC)
        return EINVAL;
    return mutex_timedlock(as_mutex(m), as_time(at), clock);
}

VELA_EXPORT int mtx_lock(mtx_t *m)
{
    return mutex_lock(as_mutex(m)) ? thrd_error : thrd_success;
}

VELA_EXPORT int mtx_trylock(mtx_t *m)
{
    switch (mutex_trylock_any(as_mutex(m))) {
    case 0:
        return thrd_success;
    case EBUSY:
        return thrd_busy;
    default:
        return thrd_error;
    }
}

VELA_EXPORT int __mtx_timedlock_time64(mtx_t *__restrict m, const struct timespec *__restrict at)
{
    switch (mutex_timedlock(as_mutex(m), as_time(at))) {
    case 0:
        return thrd_success;
    case ETIMEDOUT:
        return thrd_timedout;
    default:
        return thrd_error;
    }
}
