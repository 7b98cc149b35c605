/* Many threads at once: eight spawners each create, join and detach
 * threads (detached at creation, detached while possibly exiting, and
 * joined), all racing on the thread list.  Every thread must run exactly
 * once and every join must see its own thread's value.  At the end main
 * leaves with pthread_exit: whichever thread is last must find itself
 * alone in the thread list and end the process through exit, which runs
 * the atexit handler. */
// vela-test: timeout=300
// vela-test: expect-stdout=stress.out
#include "check.h"
#include "thread_test.h"
#include <pthread.h>
#include <stdlib.h>

#define SPAWNERS 8
#define ROUNDS 300

static volatile int joined_runs, detached_runs, late_detached_runs, bad_values;

static void *joined(void *arg)
{
    atomic_add(&joined_runs, 1);
    return arg;
}

static void *detached(void *arg)
{
    (void)arg;
    atomic_add(&detached_runs, 1);
    return 0;
}

static void *late_detached(void *arg)
{
    (void)arg;
    atomic_add(&late_detached_runs, 1);
    return 0;
}

static void report(void)
{
    (void)!write(1, "exit ran in the last thread\n", 28);
}

static void *spawner(void *arg)
{
    long id = (long)arg;
    pthread_attr_t det;
    pthread_attr_init(&det);
    pthread_attr_setdetachstate(&det, PTHREAD_CREATE_DETACHED);
    pthread_attr_setstacksize(&det, 16384);
    for (long i = 0; i < ROUNDS; i++) {
        pthread_t t;
        void *r;
        long tag = id * 100000 + i;
        if (pthread_create(&t, 0, joined, (void *)tag) == 0) {
            pthread_join(t, &r);
            if ((long)r != tag)
                atomic_add(&bad_values, 1);
        } else {
            atomic_add(&bad_values, 1);
        }
        while (pthread_create(&t, &det, detached, 0))
            yield_cpu();
        while (pthread_create(&t, 0, late_detached, 0))
            yield_cpu();
        pthread_detach(t);
    }
    return (void *)id;
}

int main(void)
{
    pthread_t s[SPAWNERS];
    atexit(report);
    for (long i = 0; i < SPAWNERS; i++)
        CHECK_INT(pthread_create(&s[i], 0, spawner, (void *)i), 0);
    for (long i = 0; i < SPAWNERS; i++) {
        void *r;
        CHECK_INT(pthread_join(s[i], &r), 0);
        CHECK_PTR(r, (void *)i);
    }
    CHECK_INT(bad_values, 0);
    CHECK_INT(joined_runs, SPAWNERS * ROUNDS);
    CHECK(await_value(&detached_runs, SPAWNERS * ROUNDS));
    CHECK(await_value(&late_detached_runs, SPAWNERS * ROUNDS));
    CHECK_INT(detached_runs, SPAWNERS * ROUNDS);
    CHECK_INT(late_detached_runs, SPAWNERS * ROUNDS);
    if (check_done())
        _exit(1);
    pthread_exit(0);
}
