/* main calls pthread_exit while a worker still runs; when the worker, the
 * last thread, ends, the process exits with status 0 and the atexit
 * handlers run in it. */
// vela-test: diff
// vela-test: expect-status=0
#include "thread_test.h"
#include <pthread.h>
#include <stdio.h>
#include <stdlib.h>

static pthread_t main_thread;

static void at_exit(void)
{
    printf("atexit handler ran in %s\n", pthread_equal(pthread_self(), main_thread) ? "main" : "the worker");
}

static void *worker(void *arg)
{
    (void)arg;
    sleep_ms(100);
    printf("worker ends\n");
    pthread_exit((void *)5);
}

int main(void)
{
    pthread_t t;
    main_thread = pthread_self();
    atexit(at_exit);
    pthread_create(&t, 0, worker, 0);
    pthread_exit(0);
}
