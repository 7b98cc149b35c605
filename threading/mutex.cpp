// Creating, destroying and repairing mutexes.
#include "threading/sync.h"
#include <errno.h>
#include <string.h>
#include <threads.h>

using namespace vela;

VELA_EXPORT int pthread_mutex_init(pthread_mutex_t *__restrict m, const pthread_mutexattr_t *__restrict a)
{
    Mutex *mx = as_mutex(m);
    *mx = Mutex{};
    if (a)
        mx->type = (int)a->__attr;
    return 0;
}

// A process-shared owner-tracked mutex may still be touched by a thread
// between its release and its last look at the robust list.
VELA_EXPORT int pthread_mutex_destroy(pthread_mutex_t *m)
{
    if ((unsigned)as_mutex(m)->type > (unsigned)kMutexShared)
        mapping_wait_clear();
    return 0;
}

VELA_EXPORT int pthread_mutex_consistent(pthread_mutex_t *m)
{
    Mutex *mx = as_mutex(m);
    int v = mx->lock;
    int own = v & kFutexTidMask;
    if (!(mx->type & kMutexRobust) || !own || own == kFutexTidMask || !(v & kFutexOwnerDied))
        return EINVAL;
    if (own != self()->tid)
        return EPERM;
    a_fetch_and(&mx->lock, ~kFutexOwnerDied);
    return 0;
}
VELA_ALIAS(pthread_mutex_consistent, pthread_mutex_consistent_np);

// Priority ceilings (PTHREAD_PRIO_PROTECT) are not supported.
VELA_EXPORT int pthread_mutex_getprioceiling(const pthread_mutex_t *__restrict, int *__restrict)
{
    return EINVAL;
}

VELA_EXPORT int pthread_mutex_setprioceiling(pthread_mutex_t *__restrict, int, int *__restrict)
{
    return EINVAL;
}

VELA_EXPORT int mtx_init(mtx_t *m, int type)
{
    Mutex *mx = as_mutex(m);
    *mx = Mutex{};
    if (type & mtx_recursive)
        mx->type = PTHREAD_MUTEX_RECURSIVE;
    return thrd_success;
}

VELA_EXPORT void mtx_destroy(mtx_t *) {}
