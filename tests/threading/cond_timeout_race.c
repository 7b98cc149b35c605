/* Waiters whose deadlines pass while signals and broadcasts fly: a waiter
 * that times out unlinks itself while a signaller may be walking the
 * list.  Every wait must end with 0 or ETIMEDOUT and the mutex held (an
 * error-checking mutex says so at unlock), and nothing may hang. */
// vela-test: timeout=300
#include "team.h"
#include "sync_util.h"
#include <errno.h>

#define WAITERS 6
#define SIGNALLERS 2
#define ROUNDS 400

static pthread_mutex_t m;
static pthread_cond_t c;
static volatile int waiters_done, bad_results, not_held;

static void worker(int who)
{
    int i;
    if (who < WAITERS) {
        for (i = 0; i < ROUNDS; i++) {
            struct timespec at = deadline_in(CLOCK_MONOTONIC, 1 + (i + who) % 3);
            pthread_mutex_lock(&m);
            int r = pthread_cond_timedwait(&c, &m, &at);
            if (r != 0 && r != ETIMEDOUT)
                bad_results++;
            if (pthread_mutex_unlock(&m))
                not_held++;
        }
        __atomic_fetch_add(&waiters_done, 1, __ATOMIC_SEQ_CST);
        return;
    }
    for (i = 0; waiters_done < WAITERS; i++) {
        pthread_mutex_lock(&m);
        if (i % 3 == who % 3)
            pthread_cond_broadcast(&c);
        else
            pthread_cond_signal(&c);
        pthread_mutex_unlock(&m);
        /* Signal from outside the mutex too, then pause about as long as
         * the deadlines, so that some waits time out and some are woken. */
        pthread_cond_signal(&c);
        for (volatile int spin = 0; spin < 800000; spin++)
            ;
    }
}

int main(void)
{
    int pshared;
    for (pshared = 0; pshared < 2; pshared++) {
        pthread_mutexattr_t ma;
        pthread_condattr_t ca;
        CASE_AT(pshared);
        pthread_mutexattr_init(&ma);
        pthread_mutexattr_settype(&ma, PTHREAD_MUTEX_ERRORCHECK);
        pthread_mutex_init(&m, &ma);
        pthread_condattr_init(&ca);
        pthread_condattr_setclock(&ca, CLOCK_MONOTONIC);
        pthread_condattr_setpshared(&ca, pshared);
        pthread_cond_init(&c, &ca);
        waiters_done = bad_results = not_held = 0;
        team_run(WAITERS + SIGNALLERS, worker);
        CHECK_INT(bad_results, 0);
        CHECK_INT(not_held, 0);
        CHECK_INT(pthread_cond_destroy(&c), 0);
    }
    return check_done();
}
