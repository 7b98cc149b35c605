/* Barrier generations: eight threads pass 300 rounds.  In each round every
 * thread writes its slot before the barrier and reads everyone's after
 * it: a thread let through early, or one round bleeding into the next,
 * reads a stale slot.  Exactly one thread per round is the serial one. */
// vela-test: timeout=200
#include "team.h"
#include <errno.h>

#define THREADS 8
#define ROUNDS 300

static pthread_barrier_t b;
static volatile int slot[2][THREADS];
static volatile int serials[ROUNDS], stale;

static void worker(int who)
{
    int round, j;
    for (round = 0; round < ROUNDS; round++) {
        slot[round & 1][who] = round;
        int r = pthread_barrier_wait(&b);
        if (r == PTHREAD_BARRIER_SERIAL_THREAD)
            __atomic_fetch_add(&serials[round], 1, __ATOMIC_SEQ_CST);
        else
            CHECK_INT(r, 0);
        for (j = 0; j < THREADS; j++)
            if (slot[round & 1][j] != round)
                stale++;
        /* The other half of the slots is rewritten only after a second
         * barrier: nobody may still be reading it. */
        r = pthread_barrier_wait(&b);
        CHECK(r == 0 || r == PTHREAD_BARRIER_SERIAL_THREAD);
    }
}

int main(void)
{
    int pshared, round, bad;
    for (pshared = 0; pshared < 2; pshared++) {
        pthread_barrierattr_t a;
        CASE_AT(pshared);
        pthread_barrierattr_init(&a);
        pthread_barrierattr_setpshared(&a, pshared);
        CHECK_INT(pthread_barrier_init(&b, &a, THREADS), 0);
        stale = 0;
        for (round = 0; round < ROUNDS; round++)
            serials[round] = 0;
        team_run(THREADS, worker);
        CHECK_INT(stale, 0);
        for (round = 0, bad = 0; round < ROUNDS; round++)
            bad += serials[round] != 1;
        CHECK_INT(bad, 0);
        CHECK_INT(pthread_barrier_destroy(&b), 0);
    }
    return check_done();
}
