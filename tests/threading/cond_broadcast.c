/* A broadcast wakes every waiter, each holding the mutex in turn; the
 * condition variable may be destroyed (and its memory reused) right after
 * the broadcast, as POSIX allows; a timed waiter that is signalled before
 * its deadline returns 0 at once. */
// vela-test: timeout=300
#include "team.h"
#include "sync_util.h"
#include <errno.h>
#include <string.h>

#define WAITERS 5

static pthread_mutex_t m = PTHREAD_MUTEX_INITIALIZER;
static pthread_cond_t c;
static int ready, waiting, woken, inside, overlaps;

static void waiter(int who)
{
    (void)who;
    pthread_mutex_lock(&m);
    waiting++;
    while (!ready)
        CHECK_INT(pthread_cond_wait(&c, &m), 0);
    /* Returned holding the mutex: nobody else is in here. */
    if (inside++)
        overlaps++;
    woken++;
    inside--;
    pthread_mutex_unlock(&m);
}

static void *broadcaster(void *arg)
{
    (void)arg;
    for (;;) {
        pthread_mutex_lock(&m);
        if (waiting == WAITERS)
            break;
        pthread_mutex_unlock(&m);
        thrd_yield();
    }
    ready = 1;
    CHECK_INT(pthread_cond_broadcast(&c), 0);
    /* Nobody is blocked on it any more: it may go at once. */
    CHECK_INT(pthread_cond_destroy(&c), 0);
    memset(&c, 0x5a, sizeof c);
    pthread_mutex_unlock(&m);
    return 0;
}


static pthread_cond_t tc = PTHREAD_COND_INITIALIZER;

static void *signaller(void *arg)
{
    (void)arg;
    pthread_mutex_lock(&m);
    ready = 1;
    pthread_cond_signal(&tc);
    pthread_mutex_unlock(&m);
    return 0;
}

int main(void)
{
    int pshared, i;
    for (pshared = 0; pshared < 2; pshared++)
        for (i = 0; i < 20; i++) {
            pthread_condattr_t ca;
            pthread_t b;
            CASE_AT(pshared * 100 + i);
            pthread_condattr_init(&ca);
            pthread_condattr_setpshared(&ca, pshared);
            pthread_cond_init(&c, &ca);
            ready = waiting = woken = overlaps = 0;
            CHECK_INT(pthread_create(&b, 0, broadcaster, 0), 0);
            team_run(WAITERS, waiter);
            pthread_join(b, 0);
            CHECK_INT(woken, WAITERS);
            CHECK_INT(overlaps, 0);
        }
    CASE_AT(-1);

    {
        struct timespec start, deadline;
        pthread_t t;
        ready = 0;
        pthread_mutex_lock(&m);
        now_on(CLOCK_REALTIME, &start);
        deadline = deadline_in(CLOCK_REALTIME, 20000);
        CHECK_INT(pthread_create(&t, 0, signaller, 0), 0);
        while (!ready)
            CHECK_INT(pthread_cond_timedwait(&tc, &m, &deadline), 0);
        pthread_mutex_unlock(&m);
        CHECK(ms_since(CLOCK_REALTIME, &start) < 10000);
        pthread_join(t, 0);
    }
    return check_done();
}
