/* membarrier: the private expedited barrier succeeds whether or not the
 * kernel has it (it is emulated with a signal to every other thread), with
 * no thread, with threads computing and with threads blocked in system
 * calls, which go on undisturbed; other commands are the kernel's. */
#include <errno.h>
#include <pthread.h>
#include <sys/membarrier.h>
#include <unistd.h>
#include "check.h"

static int pipes[2];
static volatile int stop;
static volatile unsigned long spins[4];
static volatile int read_result = -2, read_errno;

static void *spin(void *p)
{
    volatile unsigned long *n = p;
    while (!stop)
        (*n)++;
    return NULL;
}

static void *block_in_read(void *p)
{
    (void)p;
    char c;
    errno = 0;
    read_result = (int)read(pipes[0], &c, 1);
    read_errno = errno;
    return NULL;
}

int main(void)
{
    CHECK_INT(membarrier(MEMBARRIER_CMD_PRIVATE_EXPEDITED, 0), 0);

    CHECK_INT(pipe(pipes), 0);
    pthread_t t[5];
    for (int i = 0; i < 4; i++)
        CHECK_INT(pthread_create(&t[i], NULL, spin, (void *)&spins[i]), 0);
    CHECK_INT(pthread_create(&t[4], NULL, block_in_read, NULL), 0);
    /* Every spinner is running before the barriers (on one processor
     * with a coarse clock tick that can take a while). */
    for (int i = 0; i < 4; i++)
        while (!spins[i])
            usleep(1000);
    usleep(20000);
    for (int i = 0; i < 50; i++) {
        CASE_AT(i);
        CHECK_INT(membarrier(MEMBARRIER_CMD_PRIVATE_EXPEDITED, 0), 0);
    }
    /* The blocked read was restarted, not broken, by the barrier. */
    CHECK_INT(read_result, -2);
    CHECK_INT(write(pipes[1], "x", 1), 1);
    stop = 1;
    for (int i = 0; i < 5; i++)
        CHECK_INT(pthread_join(t[i], NULL), 0);
    CHECK_INT(read_result, 1);

    /* Flags with the expedited command, and unknown commands, are not
     * emulated: the kernel's error (EINVAL, or ENOSYS from a kernel or
     * emulator without the call). */
    errno = 0;
    CHECK_INT(membarrier(MEMBARRIER_CMD_PRIVATE_EXPEDITED, 1), -1);
    CHECK(errno == EINVAL || errno == ENOSYS);
    errno = 0;
    CHECK_INT(membarrier(1 << 20, 0), -1);
    CHECK(errno == EINVAL || errno == ENOSYS);
    return check_done();
}
