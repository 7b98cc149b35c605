/* Every mutex kind in one thread: what lock, trylock, timed lock and
 * unlock return, in the cases where POSIX fixes the answer, against the
 * peer; and the attribute errors. */
// vela-test: diff
#define _GNU_SOURCE
#include "check.h"
#include "sync_util.h"
#include <errno.h>
#include <pthread.h>
#include <stdio.h>
#include <threads.h>

// Drives mutexes of three kinds, plus static and C11 ones, from a single thread through lock,
// relock, timeout and unlock, so a call that blocked for good would hang the run. Answers go two
// ways: CHECK_INT pins a result to a value fixed here, while printf puts results in the output
// that is compared with the peer. main feeds each table row to kind_cases twice, process-private
// then process-shared, and then runs the three standalone cases.
static const struct kind {
    const char *name;
    int type;
} kinds[] = {
    {"normal", PTHREAD_MUTEX_NORMAL},
    {"recursive", PTHREAD_MUTEX_RECURSIVE},
    {"errorcheck", PTHREAD_MUTEX_ERRORCHECK},
};

static void kind_cases(const struct kind *k, int pshared)
{
    pthread_mutexattr_t a;
    pthread_mutex_t m;
    // One past the largest legal tv_nsec, 999999999, makes bad malformed; past is the epoch, a
    // deadline long gone on the realtime clock.
    struct timespec past = {0, 0}, bad = {0, 1000000000L}, soon;
    int t;

    CHECK_INT(pthread_mutexattr_init(&a), 0);
    CHECK_INT(pthread_mutexattr_settype(&a, k->type), 0);
    CHECK_INT(pthread_mutexattr_setpshared(&a, pshared), 0);
    CHECK_INT(pthread_mutexattr_gettype(&a, &t), 0);
    CHECK_INT(t, k->type);
    CHECK_INT(pthread_mutexattr_getpshared(&a, &t), 0);
    CHECK_INT(t, pshared);
    CHECK_INT(pthread_mutex_init(&m, &a), 0);
    pthread_mutexattr_destroy(&a);

    printf("%s%s:", k->name, pshared ? " shared" : "");
    /* An unlocked error-checking or recursive mutex is not ours to unlock. */
    printf(" unlock-free=%d", pthread_mutex_unlock(&m) ? 1 : 0);
    // POSIX leaves unlocking a free normal mutex undefined, so it is set up afresh before its
    // state is relied on.
    if (k->type == PTHREAD_MUTEX_NORMAL)
        pthread_mutex_init(&m, 0);
    CHECK_INT(pthread_mutex_lock(&m), 0);
    // A recursive mutex grants its owner a second level here (0); the other two kinds report it
    // busy.
    printf(" trylock-held=%d", pthread_mutex_trylock(&m));
    if (k->type == PTHREAD_MUTEX_RECURSIVE) {
        /* Two more levels, then exactly three unlocks free it. */
        CHECK_INT(pthread_mutex_lock(&m), 0);
        CHECK_INT(pthread_mutex_unlock(&m), 0);
        CHECK_INT(pthread_mutex_unlock(&m), 0);
        CHECK_INT(pthread_mutex_unlock(&m), 0);
        // The count went 1 (lock), 2 (trylock), 3 (lock) and back to 0, so a fourth unlock comes
        // from a thread that owns nothing.
        CHECK_INT(pthread_mutex_unlock(&m), EPERM);
        // Held once more, so that the unlock shared by all kinds below finds one level to release.
        CHECK_INT(pthread_mutex_lock(&m), 0);
    }
    if (k->type == PTHREAD_MUTEX_ERRORCHECK) {
        // A plain relock is tried here and not on a normal mutex, which would block its own holder
        // for ever.
        printf(" relock=%d", pthread_mutex_lock(&m));
        printf(" timed-relock=%d", pthread_mutex_timedlock(&m, &past));
    }
    // A recursive mutex would grant its holder the valid timed locks and gain levels that the
    // single unlock below could not undo.
    if (k->type != PTHREAD_MUTEX_RECURSIVE) {
        /* A held mutex and a deadline that has passed: at once. */
        printf(" timed-past=%d", pthread_mutex_timedlock(&m, &past));
        soon = deadline_in(CLOCK_REALTIME, 30);
        printf(" timed-soon=%d", pthread_mutex_timedlock(&m, &soon));
        printf(" timed-badns=%d", pthread_mutex_timedlock(&m, &bad));
        /* The same on the monotonic clock; a CPU-time clock is refused. */
        soon = deadline_in(CLOCK_MONOTONIC, 30);
        printf(" clock-soon=%d", pthread_mutex_clocklock(&m, CLOCK_MONOTONIC, &soon));
        printf(" clock-cpu=%d", pthread_mutex_clocklock(&m, CLOCK_PROCESS_CPUTIME_ID, &soon));
    }
    CHECK_INT(pthread_mutex_unlock(&m), 0);
    /* Free again: a timed lock with any deadline takes it at once. */
    printf(" timed-free=%d", pthread_mutex_timedlock(&m, &past));
    CHECK_INT(pthread_mutex_unlock(&m), 0);
    CHECK_INT(pthread_mutex_trylock(&m), 0);
    CHECK_INT(pthread_mutex_unlock(&m), 0);
    CHECK_INT(pthread_mutex_destroy(&m), 0);
    printf("\n");
}

// Each setter gets a value it must refuse; the getters then compare with the defaults of a fresh
// attribute, so a setter that stored before validating would show.
static void attribute_errors(void)
{
    pthread_mutexattr_t a;
    int v;
    pthread_mutexattr_init(&a);
    CHECK_INT(pthread_mutexattr_settype(&a, 4), EINVAL);
    CHECK_INT(pthread_mutexattr_settype(&a, -1), EINVAL);
    CHECK_INT(pthread_mutexattr_setpshared(&a, 2), EINVAL);
    CHECK_INT(pthread_mutexattr_setrobust(&a, 2), EINVAL);
    CHECK_INT(pthread_mutexattr_setprotocol(&a, 3), EINVAL);
    /* Failed setters leave the attribute as it was. */
    CHECK_INT(pthread_mutexattr_gettype(&a, &v), 0);
    CHECK_INT(v, PTHREAD_MUTEX_DEFAULT);
    CHECK_INT(pthread_mutexattr_getrobust(&a, &v), 0);
    CHECK_INT(v, PTHREAD_MUTEX_STALLED);
    CHECK_INT(pthread_mutexattr_getprotocol(&a, &v), 0);
    CHECK_INT(v, PTHREAD_PRIO_NONE);
    CHECK_INT(pthread_mutexattr_getpshared(&a, &v), 0);
    CHECK_INT(v, PTHREAD_PROCESS_PRIVATE);
    pthread_mutexattr_destroy(&a);
}

static void statically_initialised(void)
{
    static pthread_mutex_t m = PTHREAD_MUTEX_INITIALIZER;
    CHECK_INT(pthread_mutex_lock(&m), 0);
    CHECK_INT(pthread_mutex_trylock(&m), EBUSY);
    CHECK_INT(pthread_mutex_unlock(&m), 0);
    CHECK_INT(pthread_mutex_trylock(&m), 0);
    CHECK_INT(pthread_mutex_unlock(&m), 0);
}

static void c11_mutexes(void)
{
    mtx_t m;
    struct timespec past = {0, 0};
    CHECK_INT(mtx_init(&m, mtx_plain), thrd_success);
    CHECK_INT(mtx_lock(&m), thrd_success);
    CHECK_INT(mtx_trylock(&m), thrd_busy);
    CHECK_INT(mtx_timedlock(&m, &past), thrd_timedout);
    CHECK_INT(mtx_unlock(&m), thrd_success);
    CHECK_INT(mtx_trylock(&m), thrd_success);
    CHECK_INT(mtx_unlock(&m), thrd_success);
    mtx_destroy(&m);

    // The holder gets further levels without waiting, so the expired deadline does not matter;
    // three locks need three unlocks before the destroy.
    CHECK_INT(mtx_init(&m, mtx_recursive | mtx_timed), thrd_success);
    CHECK_INT(mtx_lock(&m), thrd_success);
    CHECK_INT(mtx_trylock(&m), thrd_success);
    CHECK_INT(mtx_timedlock(&m, &past), thrd_success);
    CHECK_INT(mtx_unlock(&m), thrd_success);
    CHECK_INT(mtx_unlock(&m), thrd_success);
    CHECK_INT(mtx_unlock(&m), thrd_success);
    mtx_destroy(&m);
}

int main(void)
{
    unsigned i;
    for (i = 0; i < sizeof kinds / sizeof *kinds; i++) {
        CASE_AT(i);
        kind_cases(&kinds[i], 0);
        kind_cases(&kinds[i], 1);
    }
    CASE_AT(-1);
    attribute_errors();
    statically_initialised();
    c11_mutexes();
    return check_done();
}
