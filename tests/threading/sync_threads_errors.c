/* Errors that need a second thread: ownership (EPERM, EBUSY), deadlines
 * that pass while another thread holds the object (ETIMEDOUT, after the
 * deadline and not before), and a robust mutex whose owner ended. */
// vela-test: timeout=300
// vela-test: kernel-env=VELA_NEED_ROBUST=1
#include "check.h"
#include "kernel_probe.h"
#include "sync_util.h"
#include <errno.h>
#include <pthread.h>
#include <semaphore.h>
#include <stdlib.h>

static pthread_mutex_t m;
static pthread_rwlock_t rw = PTHREAD_RWLOCK_INITIALIZER;
static sem_t sem;

static void *lock_and_return(void *arg)
{
    (void)arg;
    return (void *)(long)pthread_mutex_lock(&m);
}

static void *unlock_other(void *arg)
{
    (void)arg;
    return (void *)(long)pthread_mutex_unlock(&m);
}

static void *trylock_other(void *arg)
{
    (void)arg;
    return (void *)(long)pthread_mutex_trylock(&m);
}

/* The deadline is 60 ms ahead; the result must come after it. */
static void *timed_other(void *arg)
{
    int what = (int)(long)arg, r = -1;
    struct timespec start, at;
    now_on(CLOCK_REALTIME, &start);
    at = deadline_in(CLOCK_REALTIME, 60);
    switch (what) {
    case 0: r = pthread_mutex_timedlock(&m, &at); break;
    case 1: r = pthread_rwlock_timedwrlock(&rw, &at); break;
    case 2: r = pthread_rwlock_timedrdlock(&rw, &at); break;
    case 3: r = sem_timedwait(&sem, &at) ? errno : 0; break;
    }
    if (r == ETIMEDOUT)
        CHECK(ms_since(CLOCK_REALTIME, &start) >= 59);
    else if (r == 0 && what)
        what == 3 ? sem_post(&sem) : pthread_rwlock_unlock(&rw);
    return (void *)(long)r;
}

static long run(void *(*fn)(void *), void *arg)
{
    pthread_t t;
    void *r = (void *)-1L;
    CHECK_INT(pthread_create(&t, 0, fn, arg), 0);
    CHECK_INT(pthread_join(t, &r), 0);
    return (long)r;
}

static void init_kind(int type)
{
    pthread_mutexattr_t a;
    pthread_mutexattr_init(&a);
    pthread_mutexattr_settype(&a, type);
    pthread_mutex_init(&m, &a);
}

static void ownership(void)
{
    static const int types[] = {PTHREAD_MUTEX_NORMAL, PTHREAD_MUTEX_RECURSIVE, PTHREAD_MUTEX_ERRORCHECK};
    unsigned i;
    for (i = 0; i < 3; i++) {
        CASE_AT(i);
        init_kind(types[i]);
        CHECK_INT(pthread_mutex_lock(&m), 0);
        /* Held by us: another thread gets EBUSY, even from a recursive mutex. */
        CHECK_INT(run(trylock_other, 0), EBUSY);
        CHECK_INT(run(timed_other, (void *)0), ETIMEDOUT);
        /* Only a normal mutex may be unlocked by another thread. */
        CHECK_INT(run(unlock_other, 0), types[i] == PTHREAD_MUTEX_NORMAL ? 0 : EPERM);
        if (types[i] != PTHREAD_MUTEX_NORMAL)
            CHECK_INT(pthread_mutex_unlock(&m), 0);
        /* Free: the other thread takes it; now we are the stranger. */
        CHECK_INT(run(lock_and_return, 0), 0);
        CHECK_INT(pthread_mutex_trylock(&m), EBUSY);
        CHECK_INT(pthread_mutex_unlock(&m), types[i] == PTHREAD_MUTEX_NORMAL ? 0 : EPERM);
    }
    CASE_AT(-1);
}

static void deadlines(void)
{
    CHECK_INT(pthread_rwlock_rdlock(&rw), 0);
    CHECK_INT(run(timed_other, (void *)1), ETIMEDOUT);
    CHECK_INT(run(timed_other, (void *)2), 0);
    CHECK_INT(pthread_rwlock_unlock(&rw), 0);
    CHECK_INT(pthread_rwlock_wrlock(&rw), 0);
    CHECK_INT(run(timed_other, (void *)2), ETIMEDOUT);
    CHECK_INT(pthread_rwlock_unlock(&rw), 0);
    sem_init(&sem, 0, 0);
    CHECK_INT(run(timed_other, (void *)3), ETIMEDOUT);
}

/* A robust mutex whose owner thread ended holding it. */
static void owner_died(void)
{
    pthread_mutexattr_t a;
    int shared;
    for (shared = 0; shared < 2; shared++) {
        CASE_AT(10 + shared);
        pthread_mutexattr_init(&a);
        pthread_mutexattr_setpshared(&a, shared);
        CHECK_INT(pthread_mutexattr_setrobust(&a, PTHREAD_MUTEX_ROBUST), 0);
        pthread_mutex_init(&m, &a);
        CHECK_INT(run(lock_and_return, 0), 0);
        CHECK_INT(pthread_mutex_lock(&m), EOWNERDEAD);
        CHECK_INT(pthread_mutex_consistent(&m), 0);
        CHECK_INT(pthread_mutex_unlock(&m), 0);
        /* Made consistent: an ordinary mutex again. */
        CHECK_INT(pthread_mutex_lock(&m), 0);
        CHECK_INT(pthread_mutex_unlock(&m), 0);
        /* Abandoned again, and unlocked without repair: lost for good. */
        CHECK_INT(run(lock_and_return, 0), 0);
        CHECK_INT(pthread_mutex_trylock(&m), EOWNERDEAD);
        CHECK_INT(pthread_mutex_unlock(&m), 0);
        CHECK_INT(pthread_mutex_lock(&m), ENOTRECOVERABLE);
        CHECK_INT(pthread_mutex_trylock(&m), ENOTRECOVERABLE);
    }
    CASE_AT(-1);
}

int main(void)
{
    const char *no_robust = robust_lists_missing();
    ownership();
    deadlines();
    /* The real kernel has robust lists: there the cases must run. */
    if (no_robust && getenv("VELA_NEED_ROBUST")) {
        CHECK(!"robust lists are missing on a kernel that has them");
    } else if (no_robust) {
        check_put("not run: robust mutexes whose owner ended: ");
        check_put(no_robust);
        check_put("\n");
    } else {
        owner_died();
    }
    return check_done();
}
