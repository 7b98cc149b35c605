// The synchronization objects' records and the helpers they share.
//
// The public types (<bits/pthreadtypes.h>, <semaphore.h>) are opaque
// arrays of words; these structs name the words.  Each is may_alias: a
// program hands us its own object, typed as the public union.
#pragma once

#include "runtime/base.h"
#include "threading/atomic.h"
#include "threading/descriptor.h"
#include "threading/lock.h"
#include <pthread.h>
#include <semaphore.h>
#include <threads.h>

namespace vela __attribute__((visibility("hidden"))) {

// Mutex (pthread_mutex_t, mtx_t).  Normal mutexes use only `type`, `lock`
// and `waiters`; the owner-tracked kinds link held mutexes into the
// owner's robust list through `prev` and `next`.
struct __attribute__((may_alias)) Mutex {
    volatile int type;
    volatile int lock;
    volatile int waiters;        // -1: a priority-inheritance mutex not to be trusted
    void *volatile prev;
    void *volatile next;
    int count;                   // owner only: recursion; -1: the kernel just made us the owner
};
static_assert(sizeof(Mutex) == sizeof(pthread_mutex_t));
static_assert(offsetof(Mutex, lock) - offsetof(Mutex, next) == (size_t)-12);

// Type word (also pthread_mutexattr_t).
constexpr int kMutexKindMask = 3;
constexpr int kMutexRobust = 4;
constexpr int kMutexPi = 8;
constexpr int kMutexTracked = kMutexKindMask | kMutexRobust | kMutexPi;
constexpr int kMutexShared = 128;
// From a robust-list link back to the mutex's lock word.
constexpr long kRobustOffset = (long)offsetof(Mutex, lock) - (long)offsetof(Mutex, next);

// The lock word of a held normal mutex (the value of EBUSY, so trylock
// can return the old word).
constexpr int kNormalHeld = 16;
constexpr int kNotRecoverable = 0x7fffffff;
constexpr int kRecursionMax = 0x7fffffff;
// Spins before a contended lock sleeps.
constexpr int kLockSpins = 100;

inline Mutex *as_mutex(pthread_mutex_t *m) { return reinterpret_cast<Mutex *>(m); }
inline bool mutex_private(const Mutex *m) { return !(m->type & kMutexShared); }

int mutex_trylock_owner(Mutex *m);
// The deadline is absolute on `clock` (CLOCK_REALTIME for the POSIX
// entries; a priority-inheriting mutex can wait on no other).
int mutex_timedlock(Mutex *m, const Time64 *deadline, int clock = CLOCK_REALTIME);
int mutex_unlock_owner(Mutex *m);

inline int mutex_lock(Mutex *m)
{
    if (!(m->type & kMutexTracked) && !a_cas(&m->lock, 0, kNormalHeld))
        return 0;
    return mutex_timedlock(m, nullptr);
}

// A normal mutex keeps no owner: any thread may unlock it.  One exchange,
// and a wake only when someone may sleep.
inline int mutex_unlock(Mutex *m)
{
    if (VELA_UNLIKELY(m->type & kMutexTracked))
        return mutex_unlock_owner(m);
    int waiters = m->waiters;
    int old = a_swap(&m->lock, 0);
    if (VELA_UNLIKELY(waiters || old < 0))
        futex_wake(&m->lock, 1, mutex_private(m));
    return 0;
}

// Condition variable (pthread_cond_t, cnd_t).
struct CondWaiter;
struct __attribute__((may_alias)) Cond {
    volatile int shared;         // 0 private, -1 process-shared
    CondWaiter *volatile head;   // private: newest waiter
    volatile int seq;            // shared: bumped by every signal
    volatile int waiters;        // shared: bit 31 set by destroy
    volatile int clock;
    CondWaiter *volatile tail;   // private: oldest waiter
    int zero1[2];
    volatile int list_lock;
    int zero2[3];
};
static_assert(sizeof(Cond) == sizeof(pthread_cond_t));
// Condition attribute: bit 31 process-shared, the rest the clock.
constexpr unsigned kCondAttrShared = 0x80000000u;
inline Cond *as_cond(pthread_cond_t *c) { return reinterpret_cast<Cond *>(c); }

int cond_timedwait(Cond *c, Mutex *m, int clock, const Time64 *deadline);
int cond_signal(Cond *c, int n);   // n < 0: all

// A lock word that needs no outside counter: 0 free, 1 held, 2 held with
// possible sleepers.
void small_lock(volatile int *l);
void small_unlock(volatile int *l);

// Reader-writer lock.
struct __attribute__((may_alias)) RwLock {
    volatile int lock;
    volatile int waiters;
    volatile int shared;         // 0 or kMutexShared
    int zero[5];
};
static_assert(sizeof(RwLock) == sizeof(pthread_rwlock_t));
constexpr int kRwWriter = 0x7fffffff;
constexpr int kRwReadersMax = 0x7ffffffd;  // the most readers at once
inline RwLock *as_rwlock(pthread_rwlock_t *r) { return reinterpret_cast<RwLock *>(r); }

// Barrier.
struct BarrierInstance;
struct __attribute__((may_alias)) Barrier {
    volatile int lock;
    volatile int waiters;
    volatile int limit;          // count - 1, bit 31 process-shared
    union {
        BarrierInstance *volatile instance;  // private
        volatile int count;                  // shared
    };
    volatile int waiters2;
};
static_assert(sizeof(Barrier) == sizeof(pthread_barrier_t));

// Semaphore.
struct __attribute__((may_alias)) Sem {
    volatile int value;          // bits 0-30 count, bit 31 sleepers
    volatile int waiters;
    volatile int priv;           // kFutexPrivate or 0
    int zero;
};
static_assert(sizeof(Sem) == sizeof(sem_t));
constexpr int kSemCountMask = 0x7fffffff;
constexpr int kSemSleepers = (int)0x80000000;
inline Sem *as_sem(sem_t *s) { return reinterpret_cast<Sem *>(s); }
int sem_timedwait_internal(Sem *s, const Time64 *deadline);

// Cleanup handlers, in the record <pthread.h> gives programs, linked from
// the descriptor's cleanup_head: the library's own waits push them too.
inline void cleanup_push(struct __ptcb *cb, void (*f)(void *), void *x)
{
    Thread *td = self();
    cb->__f = f;
    cb->__x = x;
    cb->__next = (struct __ptcb *)td->cleanup_head;
    td->cleanup_head = cb;
}
inline void cleanup_pop(struct __ptcb *cb, bool run)
{
    self()->cleanup_head = cb->__next;
    if (run)
        cb->__f(cb->__x);
}

// Acts on a pending cancellation, as a cancellation point does.
extern "C" long __vela_cancel();
inline void test_cancel()
{
    Thread *td = self();
    if (VELA_UNLIKELY(td->cancel_requested) && td->cancel_disable == kCancelEnabled)
        __vela_cancel();
}

// Converts a public timespec pointer into the library's record.
inline const Time64 *as_time(const struct timespec *ts) { return reinterpret_cast<const Time64 *>(ts); }

} // namespace vela
