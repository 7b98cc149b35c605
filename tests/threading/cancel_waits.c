/* Cancellation of threads blocked in the synchronization waits: a
 * cancelled condition wait re-acquires its mutex before the cleanup
 * handlers run (the handler's unlock of an error-checking mutex succeeds
 * only for its owner), and a thread blocked in sem_wait or
 * sem_timedwait ends with PTHREAD_CANCELED, its handlers run. */
#include "check.h"
#include <errno.h>
#include <pthread.h>
#include <semaphore.h>
#include <time.h>
#include <unistd.h>

static pthread_mutex_t m;
static pthread_cond_t c = PTHREAD_COND_INITIALIZER;
static sem_t s;
static volatile int waiting, unlock_result = -1, cleanups;

static void unlock_mutex(void *arg)
{
    (void)arg;
    unlock_result = pthread_mutex_unlock(&m);
    cleanups++;
}

static void count(void *arg)
{
    (void)arg;
    cleanups++;
}

static void *cond_waiter(void *arg)
{
    (void)arg;
    pthread_mutex_lock(&m);
    pthread_cleanup_push(unlock_mutex, NULL);
    waiting = 1;
    for (;;)
        pthread_cond_wait(&c, &m);
    pthread_cleanup_pop(0);
    return NULL;
}

static void *sem_waiter(void *arg)
{
    pthread_cleanup_push(count, NULL);
    waiting = 1;
    if (arg) {
        struct timespec far;
        clock_gettime(CLOCK_REALTIME, &far);
        far.tv_sec += 3600;
        sem_timedwait(&s, &far);
    } else {
        sem_wait(&s);
    }
    pthread_cleanup_pop(0);
    return (void *)1;
}

static void cancel_blocked(void *(*fn)(void *), void *arg)
{
    pthread_t t;
    waiting = 0;
    CHECK_INT(pthread_create(&t, NULL, fn, arg), 0);
    while (!waiting)
        sched_yield();
    usleep(20000); /* into the wait itself */
    CHECK_INT(pthread_cancel(t), 0);
    void *result = NULL;
    CHECK_INT(pthread_join(t, &result), 0);
    CHECK(result == PTHREAD_CANCELED);
}

int main(void)
{
    pthread_mutexattr_t a;
    pthread_mutexattr_init(&a);
    pthread_mutexattr_settype(&a, PTHREAD_MUTEX_ERRORCHECK);
    CHECK_INT(pthread_mutex_init(&m, &a), 0);

    cancel_blocked(cond_waiter, NULL);
    CHECK_INT(unlock_result, 0); /* the cancelled wait held the mutex again */
    CHECK_INT(cleanups, 1);
    CHECK_INT(pthread_mutex_trylock(&m), 0); /* and the handler released it */
    CHECK_INT(pthread_mutex_unlock(&m), 0);

    CHECK_INT(sem_init(&s, 0, 0), 0);
    cancel_blocked(sem_waiter, NULL);
    cancel_blocked(sem_waiter, (void *)1);
    CHECK_INT(cleanups, 3);
    /* Nothing was taken from the semaphore by the cancelled waits. */
    CHECK_INT(sem_post(&s), 0);
    CHECK_INT(sem_trywait(&s), 0);
    CHECK_INT(sem_trywait(&s), -1);
    CHECK_INT(errno, EAGAIN);
    return check_done();
}
