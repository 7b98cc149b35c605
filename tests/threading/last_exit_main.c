/* The only other thread returns; then main calls pthread_exit: the last
 * thread's exit is a normal exit(0), which runs the atexit handlers and
 * flushes the streams. */
// vela-test: diff
// vela-test: expect-status=0
#include <pthread.h>
#include <stdio.h>
#include <stdlib.h>

static void at_exit(void) { printf("atexit handler ran\n"); }

static void *worker(void *arg)
{
    printf("worker %s\n", (char *)arg);
    return 0;
}

int main(void)
{
    pthread_t t;
    atexit(at_exit);
    pthread_create(&t, 0, worker, "done");
    pthread_join(t, 0);
    printf("main leaves, unflushed");
    pthread_exit((void *)3);
}
