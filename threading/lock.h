// Internal locks and futex waiting.
//
// An internal lock is one int: the sign bit means held, the other bits
// count the threads interested (the holder and those registered as
// waiting).  While the process is single-threaded the lock is not touched
// at all: acquiring it costs one byte load.
#pragma once

#include "runtime/base.h"
#include "runtime/kernel/futex.h"
#include "timekeeping/clock.h"

namespace vela __attribute__((visibility("hidden"))) {

void lock(volatile int *l);
void unlock(volatile int *l);

// RAII form for a scope that holds an internal lock.
class LockGuard {
public:
    explicit LockGuard(volatile int *l) : l_(l) { lock(l_); }
    ~LockGuard() { unlock(l_); }
    LockGuard(const LockGuard &) = delete;
    LockGuard &operator=(const LockGuard &) = delete;

private:
    volatile int *l_;
};

void futex_wait(volatile int *addr, int expected, bool priv);
void futex_wake(volatile int *addr, int count, bool priv);
// 0, EINTR, ETIMEDOUT, ECANCELED or EINVAL.  `deadline` may be null.
int timed_wait_cp(volatile int *addr, int expected, int clock, const Time64 *deadline, bool priv);
int timed_wait(volatile int *addr, int expected, int clock, const Time64 *deadline, bool priv);
void wait_while(volatile int *addr, volatile int *waiters, int value, bool priv);

// Set by sigaction when a handler without SA_RESTART is installed: from
// then on an interrupted timed wait reports EINTR.
extern volatile int eintr_reporting;

// The thread-list lock: the owner's thread id, so that the kernel's
// clear-child-tid wake at thread exit lands on it.
extern volatile int thread_list_lock_word;
void thread_list_lock();
void thread_list_unlock();
void thread_list_wait_free();

// The mapping guard: no mapping is changed while a holder is active.
void mapping_hold();
void mapping_release();
void mapping_wait_clear();
// In a fork child: no holder or waiter of the parent exists there.
void mapping_reset();

} // namespace vela
