/* Two writers and six readers on one reader-writer lock.  Writers count
 * their updates; both sides keep a shadow count of who is inside, and no
 * reader may ever see a writer inside, nor a writer anyone at all. */
// vela-test: timeout=600
#include "team.h"
#include <errno.h>

#define THREADS 8
#define WRITERS 2
#define ROUNDS 6000

static pthread_rwlock_t rw;
static volatile int readers_inside, writers_inside, overlaps;
static volatile unsigned long counter;
static int timed;

static void worker(int who)
{
    struct timespec far = {0x7fffffffLL * 3, 0};
    int i;
    for (i = 0; i < ROUNDS; i++) {
        if (who < WRITERS) {
            CHECK_INT(timed ? pthread_rwlock_timedwrlock(&rw, &far) : pthread_rwlock_wrlock(&rw), 0);
            if (__atomic_fetch_add(&writers_inside, 1, __ATOMIC_SEQ_CST) || readers_inside)
                overlaps++;
            unsigned long v = counter;
            __atomic_thread_fence(__ATOMIC_SEQ_CST);
            counter = v + 1;
            __atomic_fetch_sub(&writers_inside, 1, __ATOMIC_SEQ_CST);
        } else {
            CHECK_INT(timed ? pthread_rwlock_timedrdlock(&rw, &far) : pthread_rwlock_rdlock(&rw), 0);
            __atomic_fetch_add(&readers_inside, 1, __ATOMIC_SEQ_CST);
            if (writers_inside)
                overlaps++;
            __atomic_fetch_sub(&readers_inside, 1, __ATOMIC_SEQ_CST);
        }
        CHECK_INT(pthread_rwlock_unlock(&rw), 0);
    }
}

int main(void)
{
    int pshared;
    for (pshared = 0; pshared < 2; pshared++)
        for (timed = 0; timed < 2; timed++) {
            pthread_rwlockattr_t a;
            CASE_AT(pshared * 2 + timed);
            pthread_rwlockattr_init(&a);
            pthread_rwlockattr_setpshared(&a, pshared);
            pthread_rwlock_init(&rw, &a);
            counter = 0;
            overlaps = 0;
            team_run(THREADS, worker);
            CHECK_INT(counter, WRITERS * ROUNDS);
            CHECK_INT(overlaps, 0);
            CHECK_INT(pthread_rwlock_trywrlock(&rw), 0);
            pthread_rwlock_unlock(&rw);
            pthread_rwlock_destroy(&rw);
        }
    return check_done();
}
