/* fork in a threaded process: while other threads keep taking the
 * allocator, open-stream list, random-state and atexit locks, each fork
 * child must find every one of them free, be alone (its thread id its
 * process id), and be able to start and join threads of its own.  A child
 * that deadlocks is ended by its alarm and fails the test.
 *
 * qemu-user cannot run this: its fork child of a guest whose other
 * threads are busy now and then hangs inside qemu, and it fails an
 * assertion when such a child starts a thread.
 *
 * vela-test: cflags=-fno-builtin
 * vela-test: kernel-only=qemu-user hangs or asserts forking a guest with busy threads
 */
#include "check.h"
#include <pthread.h>
#include <signal.h>
#include <stdio.h>
#include <stdlib.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

enum { WORKERS = 3, FORKS = 40, CHILD_ALARM = 20 };

static volatile int stop;

static void nothing(void) {}

static void *worker(void *arg)
{
    (void)arg;
    unsigned n = 0;
    while (!stop) {
        void *volatile p = malloc(16 + (n++ % 512));
        FILE *f = fopen("/dev/null", "w");
        if (f) {
            fprintf(f, "%u", n);
            fclose(f);
        }
        (void)random();
        free(p);
    }
    return NULL;
}

static void *child_thread(void *arg) { return (char *)arg + 1; }

static int child_work(void)
{
    alarm(CHILD_ALARM);
    if (syscall(SYS_gettid) != getpid())
        return 2;
    void *volatile p = malloc(100);
    FILE *f = fopen("/dev/null", "w");
    if (!p || !f)
        return 3;
    fprintf(f, "child");
    fclose(f);
    (void)random();
    if (atexit(nothing))
        return 4;
    pthread_t t;
    void *r;
    if (pthread_create(&t, NULL, child_thread, (char *)p) || pthread_join(t, &r) ||
        r != (char *)p + 1)
        return 5;
    free(p);
    return 0;
}

int main(void)
{
    pthread_t w[WORKERS];
    for (int i = 0; i < WORKERS; i++)
        CHECK_INT(pthread_create(&w[i], NULL, worker, NULL), 0);
    for (int i = 0; i < FORKS; i++) {
        CASE_AT(i);
        pid_t pid = fork();
        if (pid == 0)
            _exit(child_work());
        CHECK(pid > 0);
        int st = -1;
        CHECK_INT(waitpid(pid, &st, 0), pid);
        CHECK_INT(st, 0);  /* WIFEXITED, status 0 */
    }
    stop = 1;
    for (int i = 0; i < WORKERS; i++)
        CHECK_INT(pthread_join(w[i], NULL), 0);
    return check_done();
}
