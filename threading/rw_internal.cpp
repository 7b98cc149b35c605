// The library's own reader-writer lock (threading/thread.h).
#include "threading/thread.h"

namespace vela {

// The state is -1 under a writer, 0 when free, otherwise the number of readers.
constexpr int kWriter = -1;

void rw_read_lock(LibraryRwLock *l)
{
    for (;;) {
        int s = l->state;
        if (s != kWriter) {
            if (a_cas(&l->state, s, s + 1) == s)
                return;
            // The word moved between the read and the swap; look again, since readers may still be
            // admitted.
            continue;
        }
        wait_while(&l->state, &l->waiters, kWriter, true);
    }
}

void rw_read_unlock(LibraryRwLock *l)
{
    if (a_fetch_add(&l->state, -1) == 1 && l->waiters)
        futex_wake(&l->state, -1, true);
}

void rw_write_lock(LibraryRwLock *l)
{
    int s;
    // A failed swap returns the blocking value, a reader count or -1, and the sleep is on exactly
    // that value.
    while ((s = a_cas(&l->state, 0, kWriter)))
        wait_while(&l->state, &l->waiters, s, true);
}

void rw_write_unlock(LibraryRwLock *l)
{
    a_store(&l->state, 0);
    if (l->waiters)
        futex_wake(&l->state, -1, true);
}

} // namespace vela
