/* Timers that notify through a thread (SIGEV_THREAD): the function runs
 * on a thread of its own with the caller's value, once per expiry; the
 * handle works with every timer call; a function that exits or is
 * cancelled ends that call only, with its thread-specific values
 * destroyed and its thread-local storage fresh for the next; deleting the
 * timer stops the calls.
 */
#include <errno.h>
#include <pthread.h>
#include <signal.h>
#include <stdint.h>
#include <time.h>
#include "check.h"

static volatile int calls, wrong_value, on_main_thread, detached_seen = -1;
static pthread_t main_thread;
static __thread int fresh = 7;
static pthread_key_t key;
static volatile int destroyed;
static volatile int mode;  /* 0: return, 1: pthread_exit, 2: cancel itself */
static volatile int stale_tls;

static void destroy(void *p) { (void)p; __atomic_fetch_add(&destroyed, 1, __ATOMIC_SEQ_CST); }

static void notify(union sigval v)
{
    if (v.sival_ptr != (void *)&calls)
        wrong_value = 1;
    if (pthread_equal(pthread_self(), main_thread))
        on_main_thread = 1;
    if (detached_seen < 0) {
        pthread_attr_t a;
        int d = -1;
        if (pthread_getattr_np(pthread_self(), &a) == 0) {
            pthread_attr_getdetachstate(&a, &d);
            pthread_attr_destroy(&a);
        }
        detached_seen = d;
    }
    if (fresh != 7)
        stale_tls = 1;
    fresh = 99;
    __atomic_fetch_add(&calls, 1, __ATOMIC_SEQ_CST);
    pthread_setspecific(key, (void *)1);
    if (mode == 1)
        pthread_exit(NULL);
    if (mode == 2) {
        pthread_cancel(pthread_self());
        pthread_testcancel();
    }
    fresh = 7;
    pthread_setspecific(key, NULL);
}

static void sleep_ms(long ms)
{
    struct timespec t = {ms / 1000, ms % 1000 * 1000000L};
    while (nanosleep(&t, &t) && errno == EINTR) {
    }
}

/* Waits up to two seconds for the call count to reach n. */
static int wait_calls(int n)
{
    for (int i = 0; i < 400 && calls < n; i++)
        sleep_ms(5);
    return calls >= n;
}

int main(void)
{
    main_thread = pthread_self();
    CHECK_INT(pthread_key_create(&key, destroy), 0);

    struct sigevent ev = {0};
    ev.sigev_notify = SIGEV_THREAD;
    ev.sigev_notify_function = notify;
    ev.sigev_value.sival_ptr = (void *)&calls;
    pthread_attr_t attr;
    pthread_attr_init(&attr);
    pthread_attr_setstacksize(&attr, 65536);
    pthread_attr_setdetachstate(&attr, PTHREAD_CREATE_JOINABLE);
    ev.sigev_notify_attributes = &attr;

    timer_t t;
    CHECK_INT(timer_create(CLOCK_MONOTONIC, &ev, &t), 0);
    CHECK((intptr_t)t < 0);
    struct itimerspec every = {{0, 5000000}, {0, 5000000}}, got;
    CHECK_INT(timer_settime(t, 0, &every, NULL), 0);
    CHECK(wait_calls(3));
    CHECK_INT(timer_gettime(t, &got), 0);
    CHECK_INT(got.it_interval.tv_nsec, 5000000);
    CHECK(timer_getoverrun(t) >= 0);
    CHECK_INT(wrong_value, 0);
    CHECK_INT(on_main_thread, 0);
    /* The caller's attributes asked for a joinable thread; the timer's
     * thread is always detached. */
    CHECK_INT(detached_seen, PTHREAD_CREATE_DETACHED);

    /* A function that leaves by pthread_exit, then by cancellation: each
     * time the timer goes on, the thread-specific value was destroyed and
     * the next call sees the initial thread-local value. */
    for (int m = 1; m <= 2; m++) {
        CASE_AT(m);
        destroyed = 0;
        mode = m;
        int before = calls;
        CHECK(wait_calls(before + 3));
        CHECK(destroyed >= 2);
        CHECK_INT(stale_tls, 0);
    }
    mode = 0;

    /* After timer_delete no call starts. */
    CHECK_INT(timer_delete(t), 0);
    sleep_ms(20);
    int settled = calls;
    sleep_ms(50);
    CHECK_INT(calls, settled);

    /* Many timers at once, each created and deleted. */
    timer_t many[16];
    ev.sigev_notify_attributes = NULL;
    for (int i = 0; i < 16; i++) {
        CASE_AT(100 + i);
        CHECK_INT(timer_create(CLOCK_REALTIME, &ev, &many[i]), 0);
    }
    struct itimerspec once = {{0, 0}, {0, 2000000}};
    int before = calls;
    for (int i = 0; i < 16; i++)
        CHECK_INT(timer_settime(many[i], 0, &once, NULL), 0);
    CHECK(wait_calls(before + 16));
    for (int i = 0; i < 16; i++)
        CHECK_INT(timer_delete(many[i]), 0);

    /* A clock the kernel refuses: the error, and no thread left waiting. */
    errno = 0;
    CHECK_INT(timer_create((clockid_t)1000, &ev, &t), -1);
    CHECK_INT(errno, EINVAL);
    return check_done();
}
