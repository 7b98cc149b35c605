#include "threading/lock.h"
#include "threading/atomic.h"
#include "threading/descriptor.h"

namespace vela {

constexpr int kHeld = (int)0x80000000;  // INT_MIN
constexpr int kSpins = 10;

void lock(volatile int *l)
{
    int need = libc.need_locks;
    if (!need)
        return;
    int current = a_cas(l, 0, kHeld + 1);
    if (need < 0)
        libc.need_locks = 0;
    if (!current)
        return;
    // Spin: predict the word's value after the holder releases (held bit
    // clear, holder no longer counted) and try to take it, counting us.
    for (int i = 0; i < kSpins; i++) {
        if (current < 0)
            current -= kHeld + 1;
        int seen = a_cas(l, current, kHeld + current + 1);
        if (seen == current)
            return;
        current = seen;
    }
    // Register interest, then sleep while the lock is held.
    current = a_fetch_add(l, 1) + 1;
    for (;;) {
        if (current < 0) {
            futex_wait(l, current, true);
            current -= kHeld + 1;
        }
        int seen = a_cas(l, current, kHeld + current);
        if (seen == current)
            return;
        current = seen;
    }
}

void unlock(volatile int *l)
{
    if (*l >= 0)
        return;
    if (a_fetch_add(l, 0x7fffffff) != kHeld + 1)
        futex_wake(l, 1, true);
}

} // namespace vela
