/* Cancellation: a thread blocked in each kind of cancellation point
 * leaves it, runs its cleanup handlers (last pushed first) and is joined
 * with PTHREAD_CANCELED; the disabled, masked and asynchronous states; a
 * thread cancelling itself; the setters' argument checks. */
#include "check.h"
#include "thread_test.h"
#include <poll.h>
#include <pthread.h>
#include <signal.h>
#include <string.h>
#include <threads.h>
#include <time.h>

static int fds[2];
static volatile int ready, cleanup_order[4], cleanups, reached_end;
static pthread_t never_ends;

static void note(void *tag)
{
    int n = atomic_add(&cleanups, 1);
    if (n <= 4)
        cleanup_order[n - 1] = (int)(long)tag;
}

static void block_read(void) { char c; (void)!read(fds[0], &c, 1); }
static void block_poll(void)
{
    struct pollfd p = {fds[0], POLLIN, 0};
    poll(&p, 1, 60000);
}
static void block_sleep(void)
{
    struct timespec t = {60, 0};
    thrd_sleep(&t, NULL);
}
static void block_sigsuspend(void)
{
    sigset_t none;
    sigemptyset(&none);
    sigsuspend(&none);
}
static void block_sigtimedwait(void)
{
    sigset_t s;
    sigemptyset(&s);
    sigaddset(&s, SIGUSR2);
    pthread_sigmask(SIG_BLOCK, &s, NULL);
    struct timespec t = {60, 0};
    sigtimedwait(&s, NULL, &t);
}
static void block_join(void) { pthread_join(never_ends, NULL); }

static void *blocker(void *arg)
{
    void (*block)(void) = (void (*)(void))arg;
    pthread_cleanup_push(note, (void *)1);
    pthread_cleanup_push(note, (void *)2);
    atomic_set(&ready, 1);
    block();
    atomic_set(&reached_end, 1);
    pthread_cleanup_pop(0);
    pthread_cleanup_pop(0);
    return NULL;
}

static void *wait_forever(void *arg)
{
    (void)arg;
    block_read();
    return NULL;
}

/* Starts a thread that blocks in `block`, cancels it once it is (very
 * likely) inside the call, and joins it. */
static void cancel_blocked(const char *name, void (*block)(void))
{
    pthread_t t;
    void *res = NULL;
    ready = cleanups = reached_end = 0;
    memset((void *)cleanup_order, 0, sizeof cleanup_order);
    CHECK_INT(pthread_create(&t, NULL, blocker, (void *)block), 0);
    CHECK(await_value(&ready, 1));
    sleep_ms(50);
    CHECK_INT(pthread_cancel(t), 0);
    CHECK_INT(pthread_join(t, &res), 0);
    if (res != PTHREAD_CANCELED || cleanups != 2 || reached_end)
        check_put(name), check_put(": not cancelled as expected\n");
    CHECK_PTR(res, PTHREAD_CANCELED);
    CHECK_INT(cleanups, 2);
    CHECK_INT(cleanup_order[0], 2);
    CHECK_INT(cleanup_order[1], 1);
    CHECK_INT(reached_end, 0);
}

static volatile int go;

/* Cancellation disabled: the request waits, a cancellation point returns
 * normally, and enabling plus pthread_testcancel acts on it. */
static void *disabled(void *arg)
{
    (void)arg;
    int old = -1;
    pthread_setcancelstate(PTHREAD_CANCEL_DISABLE, &old);
    atomic_set(&ready, 1);
    await_value(&go, 1);
    struct pollfd p = {fds[0], POLLIN, 0};
    int r = poll(&p, 1, 20);
    atomic_set(&reached_end, r == 0 && old == PTHREAD_CANCEL_ENABLE ? 1 : -1);
    pthread_setcancelstate(PTHREAD_CANCEL_ENABLE, NULL);
    pthread_testcancel();
    atomic_set(&reached_end, 2);
    return NULL;
}

/* Masked (the state condition waits use): the blocked call fails with
 * ECANCELED and cancellation becomes disabled. */
static void *masked(void *arg)
{
    (void)arg;
    pthread_setcancelstate(PTHREAD_CANCEL_MASKED, NULL);
    atomic_set(&ready, 1);
    char c;
    errno = 0;
    ssize_t n = read(fds[0], &c, 1);
    int e = errno, state = -1;
    pthread_setcancelstate(PTHREAD_CANCEL_DISABLE, &state);
    atomic_set(&reached_end, n == -1 && e == ECANCELED && state == PTHREAD_CANCEL_DISABLE ? 1 : -1);
    return NULL;
}

/* Asynchronous: a loop without any cancellation point is stopped. */
static void *spinning(void *arg)
{
    (void)arg;
    pthread_setcanceltype(PTHREAD_CANCEL_ASYNCHRONOUS, NULL);
    atomic_set(&ready, 1);
    for (volatile unsigned long i = 0;; i++) {
    }
    return NULL;
}

/* Deferred self-cancellation returns and acts at the next cancellation
 * point. */
static void *self_cancel(void *arg)
{
    (void)arg;
    int r = pthread_cancel(pthread_self());
    atomic_set(&reached_end, r == 0 ? 1 : -1);
    block_read();
    atomic_set(&reached_end, 2);
    return NULL;
}

static void run_state(const char *name, void *(*fn)(void *), int cancel_after_ready,
                      void *expect_result, int expect_end)
{
    pthread_t t;
    void *res = NULL;
    ready = reached_end = go = 0;
    CHECK_INT(pthread_create(&t, NULL, fn, NULL), 0);
    if (cancel_after_ready) {
        CHECK(await_value(&ready, 1));
        sleep_ms(30);
        CHECK_INT(pthread_cancel(t), 0);
        atomic_set(&go, 1);
    }
    CHECK_INT(pthread_join(t, &res), 0);
    if (res != expect_result || reached_end != expect_end)
        check_put(name), check_put(": wrong outcome\n");
    CHECK_PTR(res, expect_result);
    CHECK_INT(reached_end, expect_end);
}

int main(void)
{
    if (pipe(fds))
        return 1;
    CHECK_INT(pthread_create(&never_ends, NULL, wait_forever, NULL), 0);

    static const struct { const char *name; void (*block)(void); } points[] = {
        {"read", block_read},           {"poll", block_poll},
        {"thrd_sleep", block_sleep},    {"sigsuspend", block_sigsuspend},
        {"sigtimedwait", block_sigtimedwait}, {"pthread_join", block_join},
    };
    for (unsigned i = 0; i < sizeof points / sizeof *points; i++) {
        CASE_AT(i);
        cancel_blocked(points[i].name, points[i].block);
    }
    CASE_AT(-1);

    run_state("disabled", disabled, 1, PTHREAD_CANCELED, 1);
    run_state("masked", masked, 1, NULL, 1);
    run_state("asynchronous", spinning, 1, PTHREAD_CANCELED, 0);
    run_state("self", self_cancel, 0, PTHREAD_CANCELED, 1);

    CHECK_INT(pthread_setcancelstate(3, NULL), EINVAL);
    CHECK_INT(pthread_setcanceltype(2, NULL), EINVAL);
    int old = -1;
    CHECK_INT(pthread_setcanceltype(PTHREAD_CANCEL_DEFERRED, &old), 0);
    CHECK_INT(old, PTHREAD_CANCEL_DEFERRED);

    /* The thread that never ends is cancelled in its read too. */
    void *res = NULL;
    CHECK_INT(pthread_cancel(never_ends), 0);
    CHECK_INT(pthread_join(never_ends, &res), 0);
    CHECK_PTR(res, PTHREAD_CANCELED);
    return check_done();
}
