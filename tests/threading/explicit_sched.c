/* Explicit scheduling: a thread started with a policy the kernel accepts
 * runs under it (as the kernel reports); one the kernel refuses makes
 * pthread_create fail with the kernel's error, and that thread never runs
 * application code. */
#include "check.h"
#include <errno.h>
#include <pthread.h>
#include <sched.h>

static volatile int ran, seen_policy = -1;

static void *report(void *arg)
{
    struct sched_param sp;
    int policy;
    (void)arg;
    ran = 1;
    pthread_getschedparam(pthread_self(), &policy, &sp);
    seen_policy = policy;
    return 0;
}

int main(void)
{
    pthread_attr_t a;
    pthread_t t;
    struct sched_param sp = {0};
    pthread_attr_init(&a);
    pthread_attr_setinheritsched(&a, PTHREAD_EXPLICIT_SCHED);
    pthread_attr_setschedpolicy(&a, SCHED_BATCH);
    pthread_attr_setschedparam(&a, &sp);
    CHECK_INT(pthread_create(&t, &a, report, 0), 0);
    pthread_join(t, 0);
    CHECK_INT(ran, 1);
    CHECK_INT(seen_policy, SCHED_BATCH);

    /* SCHED_OTHER takes only priority 0. */
    ran = 0;
    pthread_attr_setschedpolicy(&a, SCHED_OTHER);
    sp.sched_priority = 50;
    pthread_attr_setschedparam(&a, &sp);
    CHECK_INT(pthread_create(&t, &a, report, 0), EINVAL);
    CHECK_INT(ran, 0);
    /* The failed thread left nothing behind: a new one starts normally. */
    CHECK_INT(pthread_create(&t, 0, report, 0), 0);
    pthread_join(t, 0);
    CHECK_INT(ran, 1);
    CHECK_INT(seen_policy, SCHED_OTHER);
    return check_done();
}
