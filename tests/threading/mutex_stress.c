/* Eight threads, many increments each, under every kind of mutex, the
 * spin lock and the C11 mutex: not one update may be lost. */
// vela-test: timeout=600
#include "team.h"
#include "kernel_probe.h"
#include <errno.h>
#include <threads.h>

// Has eight threads add to one shared counter 20000 times each under a lock and expects exactly
// 160000, so that a lapse in mutual exclusion can show as a shortfall. main sets up the lock and
// the file-scope flags recursive and timed, zeroes the counter, and only then starts the team; the
// workers read the flags and never write them. The table covers pthread mutexes, and the spin lock
// and C11 mutexes follow with workers of their own.
#define THREADS 8
#define ROUNDS 20000

static pthread_mutex_t m;
static pthread_spinlock_t spin;
static mtx_t cm;
static int recursive;
static volatile unsigned long counter;
static int timed;

/* An increment that a lost update would show: read, yield the processor
 * a little, write. */
static void bump(void)
{
    unsigned long v = counter;
    // Keeps the load and the store apart: if two threads both read 41, both store 42 and one
    // update is gone.
    __atomic_thread_fence(__ATOMIC_SEQ_CST);
    counter = v + 1;
}

static void with_mutex(int who)
{
    // An absolute time of 8589934588 seconds, beyond 32 bits, so the timed path runs with a
    // deadline that is not reached.
    struct timespec far = {0x7fffffffLL * 4, 0};
    int i;
    (void)who;
    for (i = 0; i < ROUNDS; i++) {
        int r = timed ? pthread_mutex_timedlock(&m, &far) : pthread_mutex_lock(&m);
        // Without the lock, going on would corrupt the count and unlock a mutex this thread does
        // not hold, so the worker stops.
        if (r) {
            CHECK_INT(r, 0);
            return;
        }
        // The second level tests nesting under contention: the inner unlock must leave the mutex
        // held, and only the outer one lets another thread in.
        if (recursive)
            CHECK_INT(pthread_mutex_lock(&m), 0);
        bump();
        if (recursive)
            CHECK_INT(pthread_mutex_unlock(&m), 0);
        CHECK_INT(pthread_mutex_unlock(&m), 0);
    }
}

static void with_spin(int who)
{
    int i;
    (void)who;
    for (i = 0; i < ROUNDS; i++) {
        pthread_spin_lock(&spin);
        bump();
        pthread_spin_unlock(&spin);
    }
}

static void with_mtx(int who)
{
    int i;
    (void)who;
    for (i = 0; i < ROUNDS; i++) {
        CHECK_INT(mtx_lock(&cm), thrd_success);
        if (recursive)
            CHECK_INT(mtx_lock(&cm), thrd_success);
        bump();
        if (recursive)
            mtx_unlock(&cm);
        mtx_unlock(&cm);
    }
}

static const struct kind {
    const char *name;
    int type, pshared, pi, timed;
} kinds[] = {
    {"normal", PTHREAD_MUTEX_NORMAL, 0, 0, 0},
    {"normal, timed", PTHREAD_MUTEX_NORMAL, 0, 0, 1},
    {"recursive", PTHREAD_MUTEX_RECURSIVE, 0, 0, 0},
    {"errorcheck", PTHREAD_MUTEX_ERRORCHECK, 0, 0, 0},
    {"errorcheck, timed", PTHREAD_MUTEX_ERRORCHECK, 0, 0, 1},
    {"normal, shared", PTHREAD_MUTEX_NORMAL, 1, 0, 0},
    {"recursive, shared", PTHREAD_MUTEX_RECURSIVE, 1, 0, 0},
    {"errorcheck, shared, timed", PTHREAD_MUTEX_ERRORCHECK, 1, 0, 1},
    {"priority-inheriting", PTHREAD_MUTEX_NORMAL, 0, 1, 0},
    {"priority-inheriting errorcheck, shared, timed", PTHREAD_MUTEX_ERRORCHECK, 1, 1, 1},
};

int main(void)
{
    const char *no_pi = pi_owner_word_unreliable();
    unsigned i;
    for (i = 0; i < sizeof kinds / sizeof *kinds; i++) {
        pthread_mutexattr_t a;
        CASE_AT(i);
        if (kinds[i].pi && no_pi) {
            check_put("not run: ");
            check_put(kinds[i].name);
            check_put(": ");
            check_put(no_pi);
            check_put("\n");
            continue;
        }
        pthread_mutexattr_init(&a);
        pthread_mutexattr_settype(&a, kinds[i].type);
        pthread_mutexattr_setpshared(&a, kinds[i].pshared);
        if (kinds[i].pi)
            CHECK_INT(pthread_mutexattr_setprotocol(&a, PTHREAD_PRIO_INHERIT), 0);
        pthread_mutex_init(&m, &a);
        recursive = kinds[i].type == PTHREAD_MUTEX_RECURSIVE;
        timed = kinds[i].timed;
        counter = 0;
        team_run(THREADS, with_mutex);
        CHECK_INT(counter, THREADS * ROUNDS);
        /* Released for good: free for the next taker. */
        CHECK_INT(pthread_mutex_trylock(&m), 0);
        CHECK_INT(pthread_mutex_unlock(&m), 0);
        CHECK_INT(pthread_mutex_destroy(&m), 0);
    }
    CASE_AT(-1);

    counter = 0;
    pthread_spin_init(&spin, PTHREAD_PROCESS_PRIVATE);
    team_run(THREADS, with_spin);
    CHECK_INT(counter, THREADS * ROUNDS);
    CHECK_INT(pthread_spin_trylock(&spin), 0);
    // Even the holder's own second try is refused, as a spin lock does not nest.
    CHECK_INT(pthread_spin_trylock(&spin), EBUSY);
    pthread_spin_unlock(&spin);

    // The loop variable is the very flag that with_mtx reads: pass 0 uses a plain mutex, pass 1 a
    // recursive one locked twice per round.
    for (recursive = 0; recursive < 2; recursive++) {
        counter = 0;
        mtx_init(&cm, recursive ? mtx_recursive : mtx_plain);
        team_run(THREADS, with_mtx);
        CHECK_INT(counter, THREADS * ROUNDS);
        mtx_destroy(&cm);
    }
    return check_done();
}
