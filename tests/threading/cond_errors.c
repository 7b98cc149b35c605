/* Condition variables in one thread: deadlines on both clocks, bad
 * deadlines, a mutex not held, and the attributes; against the peer. */
// vela-test: diff
#include "check.h"
#include "sync_util.h"
#include <errno.h>
#include <pthread.h>
#include <stdio.h>
#include <threads.h>

// Exercises condition variables from a single thread, where nobody else can signal, so a wait can
// end only by being refused or by its deadline passing. The timed waits run once for each pairing
// of two clocks with private and shared, followed by the unheld mutex, the attribute setters and
// the C11 calls. Wait and trylock codes are mostly printed rather than checked, so the order and
// wording of the output matter to the comparison. Each function builds its own objects and shares
// no state with the others.
static void timed_waits(int clock, int pshared)
{
    pthread_condattr_t ca;
    pthread_cond_t c;
    pthread_mutex_t m = PTHREAD_MUTEX_INITIALIZER;
    // 1000000000 is one past the largest valid tv_nsec, 999999999.
    struct timespec past = {0, 0}, bad = {0, 1000000000L}, soon, start;
    clockid_t got;
    int v;

    CHECK_INT(pthread_condattr_init(&ca), 0);
    CHECK_INT(pthread_condattr_setclock(&ca, clock), 0);
    CHECK_INT(pthread_condattr_setpshared(&ca, pshared), 0);
    CHECK_INT(pthread_condattr_getclock(&ca, &got), 0);
    CHECK_INT(got, clock);
    CHECK_INT(pthread_condattr_getpshared(&ca, &v), 0);
    CHECK_INT(v, pshared);
    CHECK_INT(pthread_cond_init(&c, &ca), 0);
    // The condition variable keeps the clock and sharing it was initialized with, so the
    // attributes may go before the waits.
    pthread_condattr_destroy(&ca);

    pthread_mutex_lock(&m);
    /* A bad deadline is refused before the mutex is let go. */
    printf("clock %d shared %d: bad=%d", clock, pshared, pthread_cond_timedwait(&c, &m, &bad));
    // This mutex is not recursive: trylock fails even for its holder, and a 0 here would mean the
    // wait had left it unlocked.
    printf(" held-after-bad=%d", pthread_mutex_trylock(&m));
    printf(" past=%d", pthread_cond_timedwait(&c, &m, &past));
    printf(" held-after-past=%d", pthread_mutex_trylock(&m));
    /* The deadline is read on the condition variable's clock: 40 ms
     * ahead on it passes after about 40 ms, whichever clock it is. */
    now_on(clock, &start);
    soon = deadline_in(clock, 40);
    printf(" soon=%d", pthread_cond_timedwait(&c, &m, &soon));
    long ms = ms_since(clock, &start);
    CHECK(ms >= 39);
    CHECK(ms < 5000);
    printf(" held-after-soon=%d\n", pthread_mutex_trylock(&m));
    pthread_mutex_unlock(&m);
    /* Nobody waits: signals change nothing. */
    CHECK_INT(pthread_cond_signal(&c), 0);
    CHECK_INT(pthread_cond_broadcast(&c), 0);
    CHECK_INT(pthread_cond_destroy(&c), 0);
}

static void not_owner(void)
{
    pthread_mutexattr_t a;
    pthread_mutex_t m;
    pthread_cond_t c = PTHREAD_COND_INITIALIZER;
    struct timespec past = {0, 0};
    pthread_mutexattr_init(&a);
    pthread_mutexattr_settype(&a, PTHREAD_MUTEX_ERRORCHECK);
    pthread_mutex_init(&m, &a);
    printf("errorcheck not held: wait=%d timedwait=%d\n", pthread_cond_wait(&c, &m),
           pthread_cond_timedwait(&c, &m, &past));
}

static void attribute_errors(void)
{
    pthread_condattr_t a;
    clockid_t clk;
    pthread_condattr_init(&a);
    CHECK_INT(pthread_condattr_setclock(&a, CLOCK_PROCESS_CPUTIME_ID), EINVAL);
    CHECK_INT(pthread_condattr_setclock(&a, CLOCK_THREAD_CPUTIME_ID), EINVAL);
    CHECK_INT(pthread_condattr_setclock(&a, -1), EINVAL);
    CHECK_INT(pthread_condattr_setpshared(&a, 2), EINVAL);
    // The refused setters must leave the default clock in place.
    CHECK_INT(pthread_condattr_getclock(&a, &clk), 0);
    CHECK_INT(clk, CLOCK_REALTIME);
}

static void c11(void)
{
    cnd_t c;
    mtx_t m;
    struct timespec past = {0, 0};
    CHECK_INT(cnd_init(&c), thrd_success);
    mtx_init(&m, mtx_timed);
    mtx_lock(&m);
    CHECK_INT(cnd_timedwait(&c, &m, &past), thrd_timedout);
    // Busy shows that the timed-out wait took the mutex back; mtx_timed without mtx_recursive
    // refuses a second lock by its holder.
    CHECK_INT(mtx_trylock(&m), thrd_busy);
    CHECK_INT(cnd_signal(&c), thrd_success);
    CHECK_INT(cnd_broadcast(&c), thrd_success);
    mtx_unlock(&m);
    cnd_destroy(&c);
    mtx_destroy(&m);
}

int main(void)
{
    timed_waits(CLOCK_REALTIME, 0);
    timed_waits(CLOCK_MONOTONIC, 0);
    timed_waits(CLOCK_REALTIME, 1);
    timed_waits(CLOCK_MONOTONIC, 1);
    not_owner();
    attribute_errors();
    c11();
    return check_done();
}
