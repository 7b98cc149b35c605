// Mutex attributes: one word, the layout of the mutex's type word.
#include "threading/sync.h"
#include "runtime/syscall.h"
#include <errno.h>

namespace vela {

// Whether the kernel has robust and priority-inheritance futexes, asked
// once per process: -1 not yet asked, else the negated system-call result.
static volatile int robust_support = -1;
static volatile int pi_support = -1;

static int probe_robust()
{
    int r = robust_support;
    // Threads that race here may each probe and store a result, so no lock is needed.
    if (r < 0) {
        void *head;
        size_t len;
        // Pid 0 means the calling thread. The head and length are discarded; only the result
        // counts, 0 for support or a positive errno such as ENOSYS.
        r = (int)-sys(__NR_get_robust_list, 0, &head, &len);
        a_store(&robust_support, r);
    }
    return r;
}

static int probe_pi()
{
    int r = pi_support;
    if (r < 0) {
        volatile int word = 0;
        // The word is 0, a free lock, so a supporting kernel takes it at once and the null timeout
        // cannot make the probe sleep.
        r = (int)-sys(__NR_futex, &word, kFutexLockPi | kFutexPrivate, 0, nullptr);
        a_store(&pi_support, r);
    }
    return r;
}

static int set_bit(pthread_mutexattr_t *a, unsigned bit, bool on)
{
    a->__attr = on ? a->__attr | bit : a->__attr & ~bit;
    return 0;
}

} // namespace vela

using namespace vela;

VELA_EXPORT int pthread_mutexattr_init(pthread_mutexattr_t *a)
{
    // Zero stands for a normal, process-private mutex, neither robust nor priority-inheriting.
    // pthread_mutex_init copies the word, so later changes do not reach mutexes already made.
    a->__attr = 0;
    return 0;
}

VELA_EXPORT int pthread_mutexattr_destroy(pthread_mutexattr_t *) { return 0; }

VELA_EXPORT int pthread_mutexattr_settype(pthread_mutexattr_t *a, int t)
{
    // The cast turns a negative kind into a huge value, so one comparison rejects both ends of the
    // range.
    if ((unsigned)t > PTHREAD_MUTEX_ERRORCHECK)
        return EINVAL;
    // Only the kind bits are replaced; the shared, robust and priority-inheritance bits survive.
    a->__attr = (a->__attr & ~kMutexKindMask) | t;
    return 0;
}

VELA_EXPORT int pthread_mutexattr_gettype(const pthread_mutexattr_t *__restrict a, int *__restrict t)
{
    *t = a->__attr & kMutexKindMask;
    return 0;
}

VELA_EXPORT int pthread_mutexattr_setpshared(pthread_mutexattr_t *a, int p)
{
    if ((unsigned)p > PTHREAD_PROCESS_SHARED)
        return EINVAL;
    return set_bit(a, kMutexShared, p);
}

VELA_EXPORT int pthread_mutexattr_getpshared(const pthread_mutexattr_t *__restrict a, int *__restrict p)
{
    *p = !!(a->__attr & kMutexShared);
    return 0;
}

VELA_EXPORT int pthread_mutexattr_setrobust(pthread_mutexattr_t *a, int r)
{
    if ((unsigned)r > PTHREAD_MUTEX_ROBUST)
        return EINVAL;
    // Only turning robustness on needs the kernel; clearing it works everywhere. A failed probe
    // returns its errno and leaves the attribute unchanged.
    if (r) {
        if (int e = probe_robust())
            return e;
    }
    return set_bit(a, kMutexRobust, r);
}
VELA_ALIAS(pthread_mutexattr_setrobust, pthread_mutexattr_setrobust_np);

VELA_EXPORT int pthread_mutexattr_getrobust(const pthread_mutexattr_t *__restrict a, int *__restrict r)
{
    *r = !!(a->__attr & kMutexRobust);
    return 0;
}
VELA_ALIAS(pthread_mutexattr_getrobust, pthread_mutexattr_getrobust_np);

VELA_EXPORT int pthread_mutexattr_setprotocol(pthread_mutexattr_t *a, int p)
{
    switch (p) {
    case PTHREAD_PRIO_NONE:
        // No probe here, so going back to no protocol cannot fail.
        return set_bit(a, kMutexPi, false);
    case PTHREAD_PRIO_INHERIT:
        if (int e = probe_pi())
            return e;
        return set_bit(a, kMutexPi, true);
    case PTHREAD_PRIO_PROTECT:
        // A valid protocol that is not supported gets ENOTSUP, while an unknown value gets EINVAL;
        // both leave the word as it was.
        return ENOTSUP;
    default:
        return EINVAL;
    }
}

VELA_EXPORT int pthread_mutexattr_getprotocol(const pthread_mutexattr_t *__restrict a, int *__restrict p)
{
    *p = a->__attr & kMutexPi ? PTHREAD_PRIO_INHERIT : PTHREAD_PRIO_NONE;
    return 0;
}

VELA_EXPORT int pthread_mutexattr_setprioceiling(pthread_mutexattr_t *, int) { return EINVAL; }
VELA_EXPORT int pthread_mutexattr_getprioceiling(const pthread_mutexattr_t *__restrict, int *__restrict)
{
    return EINVAL;
}
