// Reader-writer locks.  The lock word counts readers (1 to 0x7ffffffe) or
// holds 0x7fffffff for a writer; bit 31 says sleepers may be present.
// Readers are preferred: a reader joins a read-held lock even while a
// writer waits.
#include "threading/sync.h"
#include <errno.h>

namespace vela {

// Strips the sleepers bit, leaving the reader count or the writer value.
static constexpr int kRwCountMask = 0x7fffffff;

static bool rw_private(const RwLock *rw) { return rw->shared != kMutexShared; }

static int rw_tryrdlock(RwLock *rw)
{
    int v;
    do {
        v = rw->lock;
        int n = v & kRwCountMask;
        if (n == kRwWriter)
            return EBUSY;
        // One more reader past this limit would bring the count towards the writer value, so the
        // attempt fails with EAGAIN, which rw_timedlock returns without waiting.
        if (n == kRwReadersMax)
            return EAGAIN;
    } while (a_cas(&rw->lock, v, v + 1) != v);
    return 0;
}

static int rw_trywrlock(RwLock *rw)
{
    // The whole word must be 0, sleepers bit included; the final unlock stores a plain 0, which
    // makes this possible again.
    return a_cas(&rw->lock, 0, kRwWriter) ? EBUSY : 0;
}

// Waits for the lock; MustSleep says whether a lock word keeps this
// kind of locker out.
template <int (*Try)(RwLock *), bool (*MustSleep)(int)>
static int rw_timedlock(RwLock *rw, const Time64 *at, int clock = CLOCK_REALTIME)
{
    int r = Try(rw);
    if (r != EBUSY)
        return r;
    // Spinning ends early once the lock is free or another thread has registered as a waiter.
    for (int spins = kLockSpins; spins-- && rw->lock && !rw->waiters;)
        a_barrier();
    while ((r = Try(rw)) == EBUSY) {
        int v = rw->lock;
        // The word is read again after the failed try, so the lock may have opened to this kind of
        // locker meanwhile; then try again instead of sleeping.
        if (!MustSleep(v))
            continue;
        // Register before sleeping, so that an unlock that finds bit 31 clear still sees a waiter
        // and issues a wake.
        a_inc(&rw->waiters);
        int t = v | kFutexWaiters;
        // Two readers, 0x00000002, become 0x80000002. If the word has changed since it was read,
        // the swap does nothing and the wait is still for t, so a differing word sends the loop
        // back to another try.
        a_cas(&rw->lock, v, t);
        r = timed_wait(&rw->lock, t, clock, at, rw_private(rw));
        a_dec(&rw->waiters);
        // An interrupted wait is retried; any other error, such as an expired deadline, ends the
        // attempt without the lock.
        if (r && r != EINTR)
            return r;
    }
    return r;
}

static bool reader_must_sleep(int v) { return (v & kRwCountMask) == kRwWriter; }
static bool writer_must_sleep(int v) { return v != 0; }

} // namespace vela

using namespace vela;

VELA_EXPORT int pthread_rwlock_init(pthread_rwlock_t *__restrict r, const pthread_rwlockattr_t *__restrict a)
{
    RwLock *rw = as_rwlock(r);
    *rw = RwLock{};
    if (a && a->__attr[0])
        rw->shared = kMutexShared;
    return 0;
}

VELA_EXPORT int pthread_rwlock_destroy(pthread_rwlock_t *) { return 0; }

VELA_EXPORT int pthread_rwlock_tryrdlock(pthread_rwlock_t *r) { return rw_tryrdlock(as_rwlock(r)); }
VELA_EXPORT int pthread_rwlock_trywrlock(pthread_rwlock_t *r) { return rw_trywrlock(as_rwlock(r)); }

VELA_EXPORT int pthread_rwlock_rdlock(pthread_rwlock_t *r)
{
    return rw_timedlock<rw_tryrdlock, reader_must_sleep>(as_rwlock(r), nullptr);
}

VELA_EXPORT int __pthread_rwlock_timedrdlock_time64(pthread_rwlock_t *__restrict r,
                                                    const struct timespec *__restrict at)
{
    return rw_timedlock<rw_tryrdlock, reader_must_sleep>(as_rwlock(r), as_time(at));
}

VELA_EXPORT int pthread_rwlock_wrlock(pthread_rwlock_t *r)
{
    return rw_timedlock<rw_trywrlock, writer_must_sleep>(as_rwlock(r), nullptr);
}

VELA_EXPORT int __pthread_rwlock_timedwrlock_time64(pthread_rwlock_t *__restrict r,
                                                    const struct timespec *__restrict at)
{
    return rw_timedlock<rw_trywrlock, writer_must_sleep>(as_rwlock(r), as_time(at));
}

VELA_EXPORT int pthread_rwlock_clockrdlock(pthread_rwlock_t *__restrict r, clockid_t clock,
                                           const struct timespec *__restrict at)
{
    // The clock is checked before the first try, so a bad one gives EINVAL even when the lock is
    // free.
    if (clock != CLOCK_REALTIME && clock != CLOCK_MONOTONIC)
        return EINVAL;
    return rw_timedlock<rw_tryrdlock, reader_must_sleep>(as_rwlock(r), as_time(at), clock);
}

VELA_EXPORT int pthread_rwlock_clockwrlock(pthread_rwlock_t *__restrict r, clockid_t clock,
                                           const struct timespec *__restrict at)
{
    if (clock != CLOCK_REALTIME && clock != CLOCK_MONOTONIC)
        return EINVAL;
    return rw_timedlock<rw_trywrlock, writer_must_sleep>(as_rwlock(r), as_time(at), clock);
}

// The writer or the last reader frees the lock and wakes every sleeper
// after a writer (readers may all go in), one after the last reader.
VELA_EXPORT int pthread_rwlock_unlock(pthread_rwlock_t *r)
{
    RwLock *rw = as_rwlock(r);
    int v, n, waiters, next;
    do {
        v = rw->lock;
        n = v & kRwCountMask;
        waiters = rw->waiters;
        // Subtracting 1 keeps bit 31 while readers remain: 0x80000003 becomes 0x80000002. The last
        // reader turns 0x80000001 into 0, dropping the bit; sleepers left behind are still counted
        // in waiters, so a later unlock wakes them.
        next = (n == kRwWriter || n == 1) ? 0 : v - 1;
    } while (a_cas(&rw->lock, v, next) != v);
    if (!next && (waiters || v < 0))
        futex_wake(&rw->lock, n, rw_private(rw));
    return 0;
}

VELA_EXPORT int pthread_rwlockattr_init(pthread_rwlockattr_t *a)
{
    a->__attr[0] = a->__attr[1] = 0;
    return 0;
}

VELA_EXPORT int pthread_rwlockattr_destroy(pthread_rwlockattr_t *) { return 0; }

VELA_EXPORT int pthread_rwlockattr_setpshared(pthread_rwlockattr_t *a, int p)
{
    // The cast makes a negative value huge, so one comparison rejects both ends of the range.
    if ((unsigned)p > PTHREAD_PROCESS_SHARED)
        return EINVAL;
    a->__attr[0] = (unsigned)p;
    return 0;
}

VELA_EXPORT int pthread_rwlockattr_getpshared(const pthread_rwlockattr_t *__restrict a, int *__restrict p)
{
    *p = (int)a->__attr[0];
    return 0;
}
