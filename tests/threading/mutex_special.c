/* Mutex behaviour beyond what the peer shares: the lock word of a normal
 * mutex, the recursion limit, priority ceilings and the robust attribute;
 * deadlines long past; the reader-writer lock's reader limit. */
#include "check.h"
#include "kernel_probe.h"
#include <errno.h>
#include <pthread.h>
#include <semaphore.h>

/* The record's words: type, lock, waiters, two links, recursion count. */
enum { kTypeWord = 0, kLockWord = 1, kCountWord = 5 };

static void normal_lock_word(void)
{
    static pthread_mutex_t m = PTHREAD_MUTEX_INITIALIZER;
    CHECK_INT(pthread_mutex_lock(&m), 0);
    CHECK_INT(m.__u.__i[kLockWord], EBUSY);
    CHECK_INT(pthread_mutex_unlock(&m), 0);
    CHECK_INT(m.__u.__i[kLockWord], 0);
}

static void recursion_limit(void)
{
    pthread_mutex_t m;
    pthread_mutexattr_t a;
    pthread_mutexattr_init(&a);
    pthread_mutexattr_settype(&a, PTHREAD_MUTEX_RECURSIVE);
    pthread_mutex_init(&m, &a);
    CHECK_INT(pthread_mutex_lock(&m), 0);
    CHECK_INT(m.__u.__i[kLockWord], raw_gettid());
    /* 0x7fffffff acquisitions in all, without making them one by one. */
    m.__u.__i[kCountWord] = 0x7ffffffe;
    CHECK_INT(pthread_mutex_lock(&m), 0);
    CHECK_INT(pthread_mutex_lock(&m), EAGAIN);
    CHECK_INT(pthread_mutex_trylock(&m), EAGAIN);
    CHECK_INT(m.__u.__i[kCountWord], 0x7fffffff);
    m.__u.__i[kCountWord] = 0;
    CHECK_INT(pthread_mutex_unlock(&m), 0);
    CHECK_INT(pthread_mutex_unlock(&m), EPERM);
}

static void priority_ceilings(void)
{
    pthread_mutexattr_t a;
    pthread_mutex_t m = PTHREAD_MUTEX_INITIALIZER;
    int old;
    pthread_mutexattr_init(&a);
    CHECK_INT(pthread_mutexattr_setprotocol(&a, PTHREAD_PRIO_PROTECT), ENOTSUP);
    CHECK_INT(pthread_mutexattr_setprioceiling(&a, 1), EINVAL);
    CHECK_INT(pthread_mutex_setprioceiling(&m, 1, &old), EINVAL);
    CHECK_INT(pthread_mutex_getprioceiling(&m, &old), EINVAL);
}

/* Robust mutexes need the kernel's robust lists: without them the
 * attribute setter returns the kernel's refusal and changes nothing. */
static void robust_attribute(void)
{
    pthread_mutexattr_t a;
    int v;
    pthread_mutexattr_init(&a);
    int r = pthread_mutexattr_setrobust(&a, PTHREAD_MUTEX_ROBUST);
    pthread_mutexattr_getrobust(&a, &v);
    if (robust_lists_missing()) {
        CHECK_INT(r, ENOSYS);
        CHECK_INT(v, PTHREAD_MUTEX_STALLED);
    } else {
        CHECK_INT(r, 0);
        CHECK_INT(v, PTHREAD_MUTEX_ROBUST);
    }
    CHECK_INT(pthread_mutexattr_setrobust(&a, PTHREAD_MUTEX_STALLED), 0);
    pthread_mutexattr_getrobust(&a, &v);
    CHECK_INT(v, PTHREAD_MUTEX_STALLED);
}

/* Deadlines far outside 32-bit seconds, already past: every timed wait
 * fails with ETIMEDOUT at once (none wraps to a time in the future). */
static void far_past_deadlines(void)
{
    static const long long secs[] = {-(1LL << 40), -0x7fffffffffffffffLL, -1, 0x7fffffffLL - (1LL << 32)};
    pthread_mutex_t m = PTHREAD_MUTEX_INITIALIZER;
    pthread_cond_t c = PTHREAD_COND_INITIALIZER;
    pthread_rwlock_t rw = PTHREAD_RWLOCK_INITIALIZER;
    sem_t s;
    unsigned i;
    sem_init(&s, 0, 0);
    pthread_mutex_lock(&m);
    pthread_rwlock_wrlock(&rw);
    for (i = 0; i < sizeof secs / sizeof *secs; i++) {
        struct timespec at = {0};
        at.tv_sec = secs[i];
        CASE_AT(i);
        CHECK_INT(pthread_mutex_timedlock(&m, &at), ETIMEDOUT);
        CHECK_INT(pthread_cond_timedwait(&c, &m, &at), ETIMEDOUT);
        CHECK_INT(pthread_rwlock_timedrdlock(&rw, &at), ETIMEDOUT);
        CHECK_INT(sem_timedwait(&s, &at), -1);
        CHECK_INT(errno, ETIMEDOUT);
    }
    CASE_AT(-1);
}

/* The reader count is bounded: past 0x7ffffffd readers the next one is
 * refused, and the lock stays read-held (a count one higher would read
 * as a writer). */
static void reader_limit(void)
{
    pthread_rwlock_t rw = PTHREAD_RWLOCK_INITIALIZER;
    CHECK_INT(pthread_rwlock_rdlock(&rw), 0);
    rw.__u.__i[0] = 0x7ffffffd;
    CHECK_INT(pthread_rwlock_tryrdlock(&rw), EAGAIN);
    CHECK_INT(pthread_rwlock_rdlock(&rw), EAGAIN);
    CHECK_INT(pthread_rwlock_trywrlock(&rw), EBUSY);
    rw.__u.__i[0] = 0x7ffffffc;
    CHECK_INT(pthread_rwlock_tryrdlock(&rw), 0);
    CHECK_INT(rw.__u.__i[0], 0x7ffffffd);
    rw.__u.__i[0] = 1;
    CHECK_INT(pthread_rwlock_unlock(&rw), 0);
    CHECK_INT(pthread_rwlock_trywrlock(&rw), 0);
}

int main(void)
{
    far_past_deadlines();
    reader_limit();
    normal_lock_word();
    recursion_limit();
    priority_ceilings();
    robust_attribute();
    return check_done();
}
