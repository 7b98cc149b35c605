/* A cancellation never loses a completed system call's result: a reader
 * counts every byte its read returns, and is cancelled at arbitrary moments
 * while bytes arrive.  Afterwards every byte written is either counted or
 * still in the pipe.  A cancellation acted on after the kernel had
 * consumed a byte (the signal arriving just after the call, outside the
 * entry's window) would lose it. */
#include "check.h"
#include "thread_test.h"
#include <pthread.h>
#include <sys/ioctl.h>

#define ROUNDS 300

static int fds[2];
static volatile int counted, started;

static void *reader(void *arg)
{
    (void)arg;
    char c;
    atomic_set(&started, 1);
    for (;;)
        if (read(fds[0], &c, 1) == 1)
            counted++;
    return NULL;
}

int main(void)
{
    if (pipe(fds))
        return 1;
    unsigned seed = 12345;
    long lost = 0, cancelled = 0;
    for (int round = 0; round < ROUNDS; round++) {
        pthread_t t;
        void *res;
        counted = started = 0;
        CHECK_INT(pthread_create(&t, NULL, reader, NULL), 0);
        await_value(&started, 1);
        seed = seed * 1103515245 + 12345;
        int n = (int)(seed >> 16) % 8;
        for (int i = 0; i < n; i++)
            CHECK_INT(write(fds[1], "x", 1), 1);
        if ((seed >> 8) & 1)
            yield_cpu();
        CHECK_INT(pthread_cancel(t), 0);
        CHECK_INT(pthread_join(t, &res), 0);
        cancelled += res == PTHREAD_CANCELED;
        int left = 0;
        CHECK_INT(ioctl(fds[0], FIONREAD, &left), 0);
        lost += n - (counted + left);
        /* Empty the pipe for the next round. */
        char buf[16];
        if (left)
            CHECK_INT(read(fds[0], buf, left), left);
    }
    CHECK_INT(lost, 0);
    CHECK_INT(cancelled, ROUNDS);
    return check_done();
}
