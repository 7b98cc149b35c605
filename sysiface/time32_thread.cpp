// Timed waits of the thread library for programs with 32-bit time.  The
// deadlines are widened and passed down; each returns the error number
// (or, for the C11 calls, the thrd_ status) of the 64-bit function.
#include "sysiface/time32.h"
#include <pthread.h>
#include <semaphore.h>
#include <threads.h>

using namespace vela;

VELA_EXPORT int pthread_cond_timedwait(pthread_cond_t *__restrict c, pthread_mutex_t *__restrict m,
                                       const Timespec32 *__restrict at)
{
    Widened<Timespec32> t(at);
    return __pthread_cond_timedwait_time64(c, m, t.get());
}

VELA_EXPORT int pthread_mutex_timedlock(pthread_mutex_t *__restrict m, const Timespec32 *__restrict at)
{
    Widened<Timespec32> t(at);
    return __pthread_mutex_timedlock_time64(m, t.get());
}

VELA_EXPORT int pthread_rwlock_timedrdlock(pthread_rwlock_t *__restrict l, const Timespec32 *__restrict at)
{
    Widened<Timespec32> t(at);
    return __pthread_rwlock_timedrdlock_time64(l, t.get());
}

VELA_EXPORT int pthread_rwlock_timedwrlock(pthread_rwlock_t *__restrict l, const Timespec32 *__restrict at)
{
    Widened<Timespec32> t(at);
    return __pthread_rwlock_timedwrlock_time64(l, t.get());
}

VELA_EXPORT int pthread_timedjoin_np(pthread_t th, void **res, const Timespec32 *at)
{
    Widened<Timespec32> t(at);
    return __pthread_timedjoin_np_time64(th, res, t.get());
}

VELA_EXPORT int sem_timedwait(sem_t *__restrict s, const Timespec32 *__restrict at)
{
    Widened<Timespec32> t(at);
    return __sem_timedwait_time64(s, t.get());
}

VELA_EXPORT int cnd_timedwait(cnd_t *__restrict c, mtx_t *__restrict m, const Timespec32 *__restrict at)
{
    Widened<Timespec32> t(at);
    return __cnd_timedwait_time64(c, m, t.get());
}

VELA_EXPORT int mtx_timedlock(mtx_t *__restrict m, const Timespec32 *__restrict at)
{
    Widened<Timespec32> t(at);
    return __mtx_timedlock_time64(m, t.get());
}
