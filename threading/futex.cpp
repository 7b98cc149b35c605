// Futex waiting and waking.

#include "threading/lock.h"
#include "threading/atomic.h"
#include "threading/descriptor.h"
#include "runtime/syscall.h"
#include <errno.h>

namespace vela {

// Off until a handler without SA_RESTART is installed.
volatile int eintr_reporting;

void futex_wait(volatile int *addr, int expected, bool priv)
{
    // Only -ENOSYS, from a kernel without private futexes, falls through to the shared form. Any
    // other result returns, including an interruption or a word that had already changed, so
    // callers must recheck the word.
    if (priv && sys(__NR_futex, addr, kFutexWait | kFutexPrivate, expected, 0) != -ENOSYS)
        return;
    sys(__NR_futex, addr, kFutexWait, expected, 0);
}

void futex_wake(volatile int *addr, int count, bool priv)
{
    if (count < 0)
        count = kFutexWakeAll;
    if (priv && sys(__NR_futex, addr, kFutexWake | kFutexPrivate, count) != -ENOSYS)
        return;
    sys(__NR_futex, addr, kFutexWake, count);
}


void wait_while(volatile int *addr, volatile int *waiters, int value, bool priv)
{
    for (int spins = 100; spins-- && !(waiters && *waiters);) {
        if (*addr != value)
            return;
        a_barrier();
    }
    // Counted before sleeping, so that a thread changing the word can tell from the count whether
    // a wake is needed.
    if (waiters)
        a_inc(waiters);
    while (*addr == value)
        futex_wait(addr, value, priv);
    if (waiters)
        a_dec(waiters);
}

} // namespace vela
