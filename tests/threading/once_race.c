/* pthread_once and call_once raced by sixteen threads, over many
 * controls: each routine runs exactly once, and no caller returns before
 * it has finished. */
// vela-test: timeout=300
#include "team.h"
#include <threads.h>

#define THREADS 16
#define CONTROLS 40

static pthread_once_t controls[CONTROLS];
static once_flag flags[CONTROLS];
static volatile int runs[CONTROLS], finished[CONTROLS], early;
static volatile int current;

static void routine(void)
{
    int k = current;
    __atomic_fetch_add(&runs[k], 1, __ATOMIC_SEQ_CST);
    /* Take a while, so that the other callers arrive and must wait. */
    for (volatile int spin = 0; spin < 20000; spin++)
        ;
    finished[k] = 1;
}

static pthread_barrier_t start;
static int c11;

static void caller(int who)
{
    int k;
    (void)who;
    for (k = 0; k < CONTROLS; k++) {
        pthread_barrier_wait(&start);
        if (who == 0)
            current = k;
        pthread_barrier_wait(&start);
        if (c11)
            call_once(&flags[k], routine);
        else
            CHECK_INT(pthread_once(&controls[k], routine), 0);
        if (!finished[k])
            early++;
    }
}

int main(void)
{
    int k, bad;
    pthread_barrier_init(&start, 0, THREADS);
    for (c11 = 0; c11 < 2; c11++) {
        CASE_AT(c11);
        for (k = 0; k < CONTROLS; k++) {
            controls[k] = PTHREAD_ONCE_INIT;
            flags[k] = (once_flag)ONCE_FLAG_INIT;
            runs[k] = finished[k] = 0;
        }
        early = 0;
        team_run(THREADS, caller);
        for (k = 0, bad = 0; k < CONTROLS; k++)
            bad += runs[k] != 1;
        CHECK_INT(bad, 0);
        CHECK_INT(early, 0);
    }
    return check_done();
}
