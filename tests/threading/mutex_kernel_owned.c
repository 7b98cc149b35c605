/* Owner-tracked mutexes whose lock word the kernel reads and writes:
 * robust and priority-inheriting ones, in one thread. */
#include "check.h"
#include "kernel_probe.h"
#include <errno.h>
#include <pthread.h>

/* Locks robust and priority-inheriting mutexes from one thread and reads the lock word directly,
   expecting the owner's kernel thread id while held and 0 when free. main first asks two probes
   about the kernel; a null answer lets the matching case run, and a string is the reason printed
   for leaving it out. */
enum { kLockWord = 1 };

/* A robust mutex that nobody abandoned: consistent refuses, and the lock
 * word holds the owner. */
static void robust_healthy(void)
{
    pthread_mutexattr_t a;
    pthread_mutex_t m;
    int v;
    pthread_mutexattr_init(&a);
    CHECK_INT(pthread_mutexattr_setrobust(&a, PTHREAD_MUTEX_ROBUST), 0);
    CHECK_INT(pthread_mutexattr_getrobust(&a, &v), 0);
    CHECK_INT(v, PTHREAD_MUTEX_ROBUST);
    pthread_mutex_init(&m, &a);
    CHECK_INT(pthread_mutex_consistent(&m), EINVAL);
    CHECK_INT(pthread_mutex_lock(&m), 0);
    CHECK_INT(m.__u.__i[kLockWord], raw_gettid());
    /* Holding the mutex is not enough: consistent applies only after an owner died with it locked,
       and here none did. */
    CHECK_INT(pthread_mutex_consistent(&m), EINVAL);
    CHECK_INT(pthread_mutex_trylock(&m), EBUSY);
    CHECK_INT(pthread_mutex_unlock(&m), 0);
    CHECK_INT(m.__u.__i[kLockWord], 0);
}

static void priority_inheriting(void)
{
    pthread_mutexattr_t a;
    pthread_mutex_t m;
    int v;
    pthread_mutexattr_init(&a);
    CHECK_INT(pthread_mutexattr_setprotocol(&a, PTHREAD_PRIO_INHERIT), 0);
    CHECK_INT(pthread_mutexattr_getprotocol(&a, &v), 0);
    CHECK_INT(v, PTHREAD_PRIO_INHERIT);
    /* Error checking makes the relock below return EDEADLK and the last unlock EPERM, where a
       normal mutex would block or be undefined. */
    pthread_mutexattr_settype(&a, PTHREAD_MUTEX_ERRORCHECK);
    pthread_mutex_init(&m, &a);
    CHECK_INT(pthread_mutex_lock(&m), 0);
    /* Plain equality holds because nobody waits; with waiters the kernel would set a flag bit in
       the word beside the id. */
    CHECK_INT(m.__u.__i[kLockWord], raw_gettid());
    CHECK_INT(pthread_mutex_trylock(&m), EBUSY);
    CHECK_INT(pthread_mutex_lock(&m), EDEADLK);
    CHECK_INT(pthread_mutex_unlock(&m), 0);
    CHECK_INT(m.__u.__i[kLockWord], 0);
    CHECK_INT(pthread_mutex_unlock(&m), EPERM);
}

int main(void)
{
    const char *no_robust = robust_lists_missing(), *no_pi = pi_owner_word_unreliable();
    if (no_robust && no_pi) {
        check_put("not run: robust mutexes, because ");
        check_put(no_robust);
        check_put("\n");
        SKIP(no_pi);
    }
    if (!no_robust)
        robust_healthy();
    else
        check_put("robust mutexes not run: "), check_put(no_robust), check_put("\n");
    if (!no_pi)
        priority_inheriting();
    else
        check_put("priority-inheriting mutexes not run: "), check_put(no_pi), check_put("\n");
    return check_done();
}
