// Spin locks: one word, 0 free, 16 (EBUSY) held, so that trylock returns
// the value it found.
#include "threading/sync.h"
#include <errno.h>

using namespace vela;

static_assert(kNormalHeld == EBUSY);

VELA_EXPORT int pthread_spin_init(pthread_spinlock_t *s, int)
{
    *s = 0;
    return 0;
}

VELA_EXPORT int pthread_spin_destroy(pthread_spinlock_t *) { return 0; }

VELA_EXPORT int pthread_spin_lock(pthread_spinlock_t *s)
{
    // Read until free, so that waiting costs no reservation traffic.
    while (*s || a_cas(s, 0, EBUSY))
        a_barrier();
    return 0;
}

VELA_EXPORT int pthread_spin_trylock(pthread_spinlock_t *s)
{
    return a_cas(s, 0, EBUSY);
}

VELA_EXPORT int pthread_spin_unlock(pthread_spinlock_t *s)
{
    a_store(s, 0);
    return 0;
}
