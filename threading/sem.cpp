// Unnamed semaphores.  The value word holds the count in bits 0-30 and, in
// bit 31, whether sleepers may be present; the waiter count lets a post
// wake one sleeper while others remain, all when it may be the last.
#include "threading/sync.h"
#include "runtime/syscall.h"
#include <errno.h>
#include <limits.h>

namespace vela {

static inline bool sem_try(Sem *s)
{
    int v;
    while ((v = s->value) & kSemCountMask) {
        if (a_cas(&s->value, v, v - 1) == v)
            return true;
    }
    return false;
}

static void drop_waiter(void *waiters)
{
    a_dec(static_cast<volatile int *>(waiters));
}

// The blocking part of a wait: spin a little, then sleep while the count
// is 0.  A cancelled sleeper leaves the waiter count as it found it.
static VELA_NOINLINE int sem_sleep(Sem *s, int clock, const Time64 *at)
{
    for (int spins = kLockSpins; spins-- && !(s->value & kSemCountMask) && !s->waiters;)
        a_barrier();
    while (!sem_try(s)) {
        a_inc(&s->waiters);
        a_cas(&s->value, 0, kSemSleepers);
        struct __ptcb cb;
        cleanup_push(&cb, drop_waiter, (void *)&s->waiters);
        int r = timed_wait_cp(&s->value, kSemSleepers, clock, at, s->priv);
        cleanup_pop(&cb, true);
        if (r)
            return r;
    }
    return 0;
}

// 0 or an error number.  A cancellation point.
static inline int sem_wait_clock(Sem *s, int clock, const Time64 *at)
{
    test_cancel();
    if (VELA_LIKELY(sem_try(s)))
        return 0;
    return sem_sleep(s, clock, at);
}

int sem_timedwait_internal(Sem *s, const Time64 *at)
{
    return sem_wait_clock(s, CLOCK_REALTIME, at);
}

static int sem_result(int e)
{
    return e ? (int)set_errno(e) : 0;
}

} // namespace vela

using namespace vela;

static_assert(kSemCountMask == SEM_VALUE_MAX);

VELA_EXPORT int sem_init(sem_t *sem, int pshared, unsigned value)
{
    if (value > (unsigned)SEM_VALUE_MAX)
        return (int)set_errno(EINVAL);
    Sem *s = as_sem(sem);
    s->value = (int)value;
    s->waiters = 0;
    s->priv = pshared ? 0 : kFutexPrivate;
    s->zero = 0;
    return 0;
}

VELA_EXPORT int sem_destroy(sem_t *) { return 0; }

VELA_EXPORT int sem_getvalue(sem_t *__restrict sem, int *__restrict v)
{
    *v = as_sem(sem)->value & kSemCountMask;
    return 0;
}

VELA_EXPORT int sem_trywait(sem_t *sem)
{
    return sem_try(as_sem(sem)) ? 0 : (int)set_errno(EAGAIN);
}

VELA_EXPORT int sem_wait(sem_t *sem)
{
    return sem_result(sem_wait_clock(as_sem(sem), CLOCK_REALTIME, nullptr));
}

VELA_EXPORT int __sem_timedwait_time64(sem_t *__restrict sem, const struct timespec *__restrict at)
{
    return sem_result(sem_wait_clock(as_sem(sem), CLOCK_REALTIME, as_time(at)));
}

VELA_EXPORT int sem_clockwait(sem_t *__restrict sem, clockid_t clock, const struct timespec *__restrict at)
{
    if (clock != CLOCK_REALTIME && clock != CLOCK_MONOTONIC)
        return (int)set_errno(EINVAL);
    return sem_result(sem_wait_clock(as_sem(sem), clock, as_time(at)));
}

VELA_EXPORT int sem_post(sem_t *sem)
{
    Sem *s = as_sem(sem);
    int v, w, next;
    do {
        v = s->value;
        w = s->waiters;
        if ((v & kSemCountMask) == SEM_VALUE_MAX)
            return (int)set_errno(EOVERFLOW);
        next = v + 1;
        // The last sleeper (or none) takes the sleepers bit with it.
        if (w <= 1)
            next &= ~kSemSleepers;
    } while (a_cas(&s->value, v, next) != v);
    if (v < 0)
        futex_wake(&s->value, w > 1 ? 1 : -1, s->priv);
    return 0;
}
