/* Unnamed semaphores in one thread, against the peer: counting, the
 * limits, and deadlines. */
// vela-test: diff
#define _GNU_SOURCE
#include "check.h"
#include "sync_util.h"
#include <errno.h>
#include <limits.h>
#include <semaphore.h>
#include <stdio.h>

// Reads errno only after a failure, so a successful call prints 0 and not a stale value.
static int err(int r) { return r ? errno : 0; }

static void cases(int pshared)
{
    sem_t s;
    // past is the epoch itself; bad has a tv_nsec one above the largest valid value, 999999999.
    struct timespec past = {0, 0}, bad = {0, 1000000000L}, soon;
    int v, i;
    CHECK_INT(sem_init(&s, pshared, 3), 0);
    CHECK_INT(sem_getvalue(&s, &v), 0);
    CHECK_INT(v, 3);
    // Takes the count from 3 down to 0, so the waits that follow find nothing to take.
    for (i = 0; i < 3; i++)
        CHECK_INT(sem_trywait(&s), 0);
    printf("shared %d: trywait-empty=%d", pshared, err(sem_trywait(&s)));
    printf(" timed-past=%d", err(sem_timedwait(&s, &past)));
    printf(" timed-bad=%d", err(sem_timedwait(&s, &bad)));
    soon = deadline_in(CLOCK_REALTIME, 30);
    printf(" timed-soon=%d", err(sem_timedwait(&s, &soon)));
    // The deadline must come from the clock passed to sem_clockwait, since an absolute time means
    // nothing on another clock.
    soon = deadline_in(CLOCK_MONOTONIC, 30);
    printf(" clock-soon=%d", err(sem_clockwait(&s, CLOCK_MONOTONIC, &soon)));
    printf(" clock-cpu=%d", err(sem_clockwait(&s, CLOCK_PROCESS_CPUTIME_ID, &soon)));
    CHECK_INT(sem_post(&s), 0);
    /* A count to take: a deadline that has passed does not matter. */
    printf(" timed-available=%d", err(sem_timedwait(&s, &past)));
    CHECK_INT(sem_post(&s), 0);
    CHECK_INT(sem_wait(&s), 0);
    sem_getvalue(&s, &v);
    printf(" value=%d\n", v);
    CHECK_INT(sem_destroy(&s), 0);

    /* The largest count, and one more. */
    CHECK_INT(sem_init(&s, pshared, SEM_VALUE_MAX), 0);
    CHECK_INT(sem_getvalue(&s, &v), 0);
    CHECK_INT(v, SEM_VALUE_MAX);
    printf("  post-at-max=%d", err(sem_post(&s)));
    sem_getvalue(&s, &v);
    CHECK_INT(v, SEM_VALUE_MAX);
    // One below the limit there is room again, so this post succeeds.
    CHECK_INT(sem_trywait(&s), 0);
    CHECK_INT(sem_post(&s), 0);
    // The cast makes the addition unsigned; in int, one more than the largest value would
    // overflow.
    printf(" init-above-max=%d\n", err(sem_init(&s, pshared, (unsigned)SEM_VALUE_MAX + 1)));
}

int main(void)
{
    cases(0);
    cases(1);
    return check_done();
}
