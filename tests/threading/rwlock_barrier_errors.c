/* Reader-writer locks and barriers in one thread, against the peer. */
// vela-test: diff
#define _GNU_SOURCE
#include "check.h"
#include <errno.h>
#include <pthread.h>
#include <stdio.h>

static void rwlock_cases(int pshared)
{
    pthread_rwlockattr_t a;
    pthread_rwlock_t rw;
    struct timespec past = {0, 0}, bad = {0, 1000000000L};
    int v;
    CHECK_INT(pthread_rwlockattr_init(&a), 0);
    CHECK_INT(pthread_rwlockattr_setpshared(&a, pshared), 0);
    CHECK_INT(pthread_rwlockattr_getpshared(&a, &v), 0);
    CHECK_INT(v, pshared);
    CHECK_INT(pthread_rwlock_init(&rw, &a), 0);

    /* Many readers at once; a writer only alone. */
    CHECK_INT(pthread_rwlock_rdlock(&rw), 0);
    CHECK_INT(pthread_rwlock_tryrdlock(&rw), 0);
    CHECK_INT(pthread_rwlock_timedrdlock(&rw, &past), 0);
    printf("shared %d: read-held trywr=%d timedwr-past=%d timedwr-bad=%d", pshared,
           pthread_rwlock_trywrlock(&rw), pthread_rwlock_timedwrlock(&rw, &past),
           pthread_rwlock_timedwrlock(&rw, &bad));
    /* The same on the monotonic clock; a CPU-time clock is refused. */
    printf(" clockwr-past=%d clock-cpu=%d", pthread_rwlock_clockwrlock(&rw, CLOCK_MONOTONIC, &past),
           pthread_rwlock_clockwrlock(&rw, CLOCK_PROCESS_CPUTIME_ID, &past));
    CHECK_INT(pthread_rwlock_clockrdlock(&rw, CLOCK_MONOTONIC, &past), 0);
    CHECK_INT(pthread_rwlock_unlock(&rw), 0);
    CHECK_INT(pthread_rwlock_unlock(&rw), 0);
    CHECK_INT(pthread_rwlock_unlock(&rw), 0);
    CHECK_INT(pthread_rwlock_unlock(&rw), 0);

    CHECK_INT(pthread_rwlock_wrlock(&rw), 0);
    printf(" write-held tryrd=%d trywr=%d timedrd-bad=%d\n", pthread_rwlock_tryrdlock(&rw),
           pthread_rwlock_trywrlock(&rw), pthread_rwlock_timedrdlock(&rw, &bad));
#ifdef __VELA__
    /* POSIX lets the writer's own read lock fail with EDEADLK; here it
     * times out like anyone else's. */
    CHECK_INT(pthread_rwlock_timedrdlock(&rw, &past), ETIMEDOUT);
#endif
    CHECK_INT(pthread_rwlock_unlock(&rw), 0);
    /* Free again: both kinds get it. */
    CHECK_INT(pthread_rwlock_trywrlock(&rw), 0);
    CHECK_INT(pthread_rwlock_unlock(&rw), 0);
    CHECK_INT(pthread_rwlock_timedwrlock(&rw, &past), 0);
    CHECK_INT(pthread_rwlock_unlock(&rw), 0);
    CHECK_INT(pthread_rwlock_destroy(&rw), 0);
    CHECK_INT(pthread_rwlockattr_setpshared(&a, 2), EINVAL);
}

static void barrier_cases(int pshared)
{
    pthread_barrierattr_t a;
    pthread_barrier_t b;
    int v, i;
    CHECK_INT(pthread_barrierattr_init(&a), 0);
    CHECK_INT(pthread_barrierattr_setpshared(&a, pshared), 0);
    CHECK_INT(pthread_barrierattr_getpshared(&a, &v), 0);
    CHECK_INT(v, pshared);
    CHECK_INT(pthread_barrierattr_setpshared(&a, 2), EINVAL);
    printf("barrier shared %d: count0=%d", pshared, pthread_barrier_init(&b, &a, 0));
    /* One thread makes a round: every wait is the serial one. */
    CHECK_INT(pthread_barrier_init(&b, &a, 1), 0);
    for (i = 0; i < 3; i++)
        CHECK_INT(pthread_barrier_wait(&b), PTHREAD_BARRIER_SERIAL_THREAD);
    CHECK_INT(pthread_barrier_destroy(&b), 0);
    printf(" count-huge=%d\n", pthread_barrier_init(&b, &a, 0x80000000u));
    pthread_barrierattr_destroy(&a);
}

int main(void)
{
    rwlock_cases(0);
    rwlock_cases(1);
    barrier_cases(0);
    barrier_cases(1);
    return check_done();
}
