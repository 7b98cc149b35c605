/* Signals and threads: a new thread inherits its creator's mask, but
 * never with the library's signals 33 and 34 blocked; pthread_kill
 * reaches the thread it names; a signal sent to the process goes to the
 * one thread that waits for it with sigwait. */
#include "check.h"
#include "thread_test.h"
#include <pthread.h>
#include <signal.h>
#include <string.h>

static volatile int ready, done;
static volatile pthread_t handled_by;
static int inherited_usr1, raw33, raw34, waited;

static void on_usr2(int sig)
{
    (void)sig;
    handled_by = pthread_self();
}

static void *child(void *arg)
{
    (void)arg;
    sigset_t m;
    pthread_sigmask(SIG_BLOCK, NULL, &m);
    inherited_usr1 = sigismember(&m, SIGUSR1);
    unsigned long raw[2];
    syscall(SYS_rt_sigprocmask, SIG_BLOCK, NULL, raw, 8);
    raw33 = (raw[1] >> 0) & 1;
    raw34 = (raw[1] >> 1) & 1;
    atomic_set(&ready, 1);
    await_value(&done, 1);
    return NULL;
}

static void *waiter(void *arg)
{
    (void)arg;
    sigset_t s;
    sigemptyset(&s);
    sigaddset(&s, SIGUSR1);
    atomic_set(&ready, 1);
    int sig = 0;
    if (sigwait(&s, &sig) == 0)
        waited = sig;
    return NULL;
}

int main(void)
{
    sigset_t s;
    sigemptyset(&s);
    sigaddset(&s, SIGUSR1);
    CHECK_INT(pthread_sigmask(SIG_BLOCK, &s, NULL), 0);
    /* Blocked behind the library's back, as a program started by a parent
     * that blocked everything would have them. */
    unsigned long reserved[2] = {0, 3};
    syscall(SYS_rt_sigprocmask, SIG_BLOCK, reserved, NULL, 8);

    signal(SIGUSR2, on_usr2);
    pthread_t t;
    CHECK_INT(pthread_create(&t, NULL, child, NULL), 0);
    CHECK(await_value(&ready, 1));
    CHECK_INT(inherited_usr1, 1);
    CHECK_INT(raw33, 0);
    CHECK_INT(raw34, 0);

    CHECK_INT(pthread_kill(t, SIGUSR2), 0);
    for (int i = 0; i < 2000 && !pthread_equal(handled_by, t); i++)
        sleep_ms(1);
    CHECK(pthread_equal(handled_by, t));
    CHECK_INT(pthread_kill(t, 65), EINVAL);
    atomic_set(&done, 1);
    CHECK_INT(pthread_join(t, NULL), 0);

    ready = 0;
    CHECK_INT(pthread_create(&t, NULL, waiter, NULL), 0);
    CHECK(await_value(&ready, 1));
    sleep_ms(20);
    CHECK_INT(kill(getpid(), SIGUSR1), 0);
    CHECK_INT(pthread_join(t, NULL), 0);
    CHECK_INT(waited, SIGUSR1);
    return check_done();
}
