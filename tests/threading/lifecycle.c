/* Joining, detaching and addressing threads in each of their states:
 * running, exited but not joined, gone. */
#include "check.h"
#include "thread_test.h"
#include <pthread.h>
#include <sched.h>
#include <signal.h>
#include <string.h>
#include <time.h>

static volatile int go, started;

static void *hold(void *arg)
{
    atomic_add(&started, 1);
    await_value(&go, 1);
    return arg;
}

static void *quick(void *arg)
{
    return arg;
}

static void *named(void *arg)
{
    char buf[16];
    CHECK_INT(pthread_setname_np(pthread_self(), "worker-1"), 0);
    CHECK_INT(pthread_getname_np(pthread_self(), buf, sizeof buf), 0);
    CHECK_STR(buf, "worker-1");
    atomic_set(&started, 1);
    await_value(&go, 1);
    return arg;
}

/* Waits until t has exited, without joining it: calls addressed to it
 * then report ESRCH. */
static int exited(pthread_t t)
{
    int policy;
    struct sched_param sp;
    for (int i = 0; i < 5000; i++, sleep_ms(1))
        if (pthread_getschedparam(t, &policy, &sp) == ESRCH)
            return 1;
    return 0;
}

int main(void)
{
    pthread_t t;
    void *r;

    /* A running joinable thread: tryjoin is EBUSY, a timed join with a past
     * deadline times out, a bad deadline is EINVAL, signal 0 reaches it. */
    go = started = 0;
    CHECK_INT(pthread_create(&t, 0, hold, (void *)11), 0);
    CHECK(await_value(&started, 1));
    CHECK_INT(pthread_tryjoin_np(t, &r), EBUSY);
    struct timespec past = {0, 0}, bad = {0, 1000000000};
    CHECK_INT(pthread_timedjoin_np(t, &r, &past), ETIMEDOUT);
    CHECK_INT(pthread_timedjoin_np(t, &r, &bad), EINVAL);
    CHECK_INT(pthread_kill(t, 0), 0);
    int policy = -1;
    struct sched_param sp;
    CHECK_INT(pthread_getschedparam(t, &policy, &sp), 0);
    CHECK_INT(policy, SCHED_OTHER);
    /* Affinity: the running thread may run somewhere, and keeps that. */
    cpu_set_t cpus;
    memset(&cpus, 0xff, sizeof cpus);
    CHECK_INT(pthread_getaffinity_np(t, sizeof cpus, &cpus), 0);
    int any = 0;
    for (int c = 0; c < 64; c++)
        any |= CPU_ISSET(c, &cpus) != 0;
    CHECK(any);
    /* Past the kernel's own mask (far smaller than 1024 CPUs) it is clear. */
    CHECK_INT(((unsigned char *)&cpus)[sizeof cpus - 1], 0);
    CHECK_INT(pthread_setaffinity_np(t, sizeof cpus, &cpus), 0);
    CHECK_INT(pthread_yield(), 0);
    atomic_set(&go, 1);
    CHECK_INT(pthread_join(t, &r), 0);
    CHECK_PTR(r, (void *)11);

    /* An exited, unjoined thread: the join returns its value at once;
     * calls addressed to it see it gone. */
    CHECK_INT(pthread_create(&t, 0, quick, (void *)22), 0);
    CHECK(exited(t));
    CHECK_INT(pthread_kill(t, 0), 0);
    CHECK_INT(pthread_kill(t, 65), EINVAL);
    CHECK_INT(pthread_kill(t, -1), EINVAL);
    CHECK_INT(pthread_getschedparam(t, &policy, &sp), ESRCH);
    CHECK_INT(pthread_setschedprio(t, 0), ESRCH);
    CHECK_INT(pthread_getaffinity_np(t, sizeof cpus, &cpus), ESRCH);
    CHECK_INT(pthread_tryjoin_np(t, &r), 0);
    CHECK_PTR(r, (void *)22);

    /* A deadline far ahead does not disturb an ordinary join. */
    CHECK_INT(pthread_create(&t, 0, quick, (void *)33), 0);
    struct timespec far = {(time_t)1 << 40, 0};
    CHECK_INT(pthread_timedjoin_np(t, &r, &far), 0);
    CHECK_PTR(r, (void *)33);

    /* Detaching an exited thread frees it. */
    CHECK_INT(pthread_create(&t, 0, quick, 0), 0);
    CHECK(exited(t));
    CHECK_INT(pthread_detach(t), 0);
    CHECK_INT(readable((void *)t), 0);

    /* Detaching a running thread: it frees itself when it ends. */
    go = started = 0;
    CHECK_INT(pthread_create(&t, 0, hold, 0), 0);
    CHECK(await_value(&started, 1));
    CHECK_INT(pthread_detach(t), 0);
    CHECK_INT(readable((void *)t), 1);
    atomic_set(&go, 1);
    int gone = 0;
    for (int i = 0; i < 2000 && !gone; i++, sleep_ms(1))
        gone = !readable((void *)t);
    CHECK(gone);

    /* Names: the kernel's 16-byte limit, for this thread and another. */
    char buf[32];
    CHECK_INT(pthread_setname_np(pthread_self(), "sixteen-bytes-ab"), ERANGE);
    CHECK_INT(pthread_setname_np(pthread_self(), "fifteen-bytes-a"), 0);
    CHECK_INT(pthread_getname_np(pthread_self(), buf, 15), ERANGE);
    CHECK_INT(pthread_getname_np(pthread_self(), buf, 16), 0);
    CHECK_STR(buf, "fifteen-bytes-a");
    go = started = 0;
    CHECK_INT(pthread_create(&t, 0, named, 0), 0);
    CHECK(await_value(&started, 1));
    memset(buf, 'x', sizeof buf);
    CHECK_INT(pthread_getname_np(t, buf, sizeof buf), 0);
    CHECK_STR(buf, "worker-1");
    CHECK_INT(pthread_setname_np(t, "renamed"), 0);
    CHECK_INT(pthread_getname_np(t, buf, sizeof buf), 0);
    CHECK_STR(buf, "renamed");
    CHECK_INT(pthread_setname_np(t, "sixteen-bytes-ab"), ERANGE);
    atomic_set(&go, 1);
    pthread_join(t, 0);

    /* Identity. */
    CHECK(pthread_equal(pthread_self(), pthread_self()));
    CHECK(!pthread_equal(pthread_self(), t));
    clockid_t clk;
    CHECK_INT(pthread_getcpuclockid(pthread_self(), &clk), 0);
    CHECK_INT(clk, (-(long)syscall(SYS_gettid) - 1) * 8 + 6);
    return check_done();
}
