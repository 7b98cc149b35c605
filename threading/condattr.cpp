// Condition-variable attributes: bit 31 process-shared, bits 0-30 the
// clock that deadlines are measured on.
#include "threading/sync.h"
#include <errno.h>

using namespace vela;

// Both attributes share one word, so each setter preserves the other's bits, and pthread_cond_init
// splits the word the same way.
VELA_EXPORT int pthread_condattr_init(pthread_condattr_t *a)
{
    a->__attr = 0;
    return 0;
}

VELA_EXPORT int pthread_condattr_destroy(pthread_condattr_t *) { return 0; }

// The CPU-time clocks cannot be waited on.
VELA_EXPORT int pthread_condattr_setclock(pthread_condattr_t *a, clockid_t clock)
{
    // A negative id would also set bit 31 and so switch on sharing.
    if (clock < 0 || clock == CLOCK_PROCESS_CPUTIME_ID || clock == CLOCK_THREAD_CPUTIME_ID)
        return EINVAL;
    a->__attr = (a->__attr & kCondAttrShared) | (unsigned)clock;
    return 0;
}

VELA_EXPORT int pthread_condattr_getclock(const pthread_condattr_t *__restrict a, clockid_t *__restrict clock)
{
    *clock = (clockid_t)(a->__attr & ~kCondAttrShared);
    return 0;
}

VELA_EXPORT int pthread_condattr_setpshared(pthread_condattr_t *a, int p)
{
    // The cast makes negative values large, so they are refused too.
    if ((unsigned)p > PTHREAD_PROCESS_SHARED)
        return EINVAL;
    // With clock 1 stored, p = 1 gives 0x80000001 and p = 0 gives 1 again.
    a->__attr = p ? a->__attr | kCondAttrShared : a->__attr & ~kCondAttrShared;
    return 0;
}

VELA_EXPORT int pthread_condattr_getpshared(const pthread_condattr_t *__restrict a, int *__restrict p)
{
    *p = !!(a->__attr & kCondAttrShared);
    return 0;
}
