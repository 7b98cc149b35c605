/* main calls pthread_exit while a worker still runs; the worker joins
 * main and gets its value; when the worker, the last thread, ends, the
 * process exits with status 0 and the atexit handlers run in it. */
// vela-test: diff
// vela-test: expect-status=0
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
    void *r;
    (void)arg;
    printf("join main: %d", pthread_join(main_thread, &r));
    printf(", value %ld\n", (long)r);
    printf("worker ends\n");
    pthread_exit((void *)5);
}

int main(void)
{
    pthread_t t;
    main_thread = pthread_self();
    atexit(at_exit);
    pthread_create(&t, 0, worker, 0);
    pthread_exit((void *)7);
}
