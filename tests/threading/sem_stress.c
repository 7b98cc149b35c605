/* Semaphores under eight threads: one used as a lock loses no update, and
 * a pair counting free and filled slots passes every item exactly once. */
// vela-test: timeout=600
#include "team.h"
#include <errno.h>
#include <semaphore.h>

#define THREADS 8
#define ROUNDS 8000
#define ITEMS 20000
#define SLOTS 4

static sem_t lock, free_slots, filled;
static volatile unsigned long counter;
static int ring[SLOTS];
// Running totals, not slot numbers: both grow to ITEMS and are reduced modulo SLOTS at each use,
// under ring_lock.
static int put_at, got_at;
static unsigned char seen[ITEMS];
static volatile int duplicates;
static int timed;

static int take(sem_t *s)
{
    // 6442450941 seconds, more than 32 bits can hold. The deadline is too far off to pass during
    // the run, so a timed wait must succeed just as sem_wait does.
    struct timespec far = {0x7fffffffLL * 3, 0};
    return timed ? sem_timedwait(s, &far) : sem_wait(s);
}

static void as_lock(int who)
{
    int i;
    (void)who;
    for (i = 0; i < ROUNDS; i++) {
        CHECK_INT(take(&lock), 0);
        // Load and store are separate steps, so two threads inside at once could both store the
        // same v + 1 and the final total would fall short.
        unsigned long v = counter;
        __atomic_thread_fence(__ATOMIC_SEQ_CST);
        counter = v + 1;
        CHECK_INT(sem_post(&lock), 0);
    }
}

/* Four producers and four consumers over a ring: the semaphores count
 * free and filled slots, a mutex guards the ring's indexes. */
static pthread_mutex_t ring_lock = PTHREAD_MUTEX_INITIALIZER;

static void as_counter(int who)
{
    int i, item;
    // Threads 0 to 3 produce and 4 to 7 consume, 5000 items each, so puts and takes balance and no
    // thread is left waiting.
    for (i = 0; i < ITEMS / (THREADS / 2); i++) {
        if (who < THREADS / 2) {
            // Wait before locking: a producer sleeping with ring_lock held would keep consumers
            // from freeing a slot.
            CHECK_INT(take(&free_slots), 0);
            pthread_mutex_lock(&ring_lock);
            // Each producer has its own range of numbers: who 2 with i 7 gives 10007.
            ring[put_at++ % SLOTS] = who * (ITEMS / (THREADS / 2)) + i;
            pthread_mutex_unlock(&ring_lock);
            CHECK_INT(sem_post(&filled), 0);
        } else {
            CHECK_INT(take(&filled), 0);
            pthread_mutex_lock(&ring_lock);
            item = ring[got_at++ % SLOTS];
            pthread_mutex_unlock(&ring_lock);
            CHECK_INT(sem_post(&free_slots), 0);
            // The old count comes back, so anything but 0 means the item was already taken.
            if (__atomic_fetch_add(&seen[item], 1, __ATOMIC_SEQ_CST))
                duplicates++;
        }
    }
}

int main(void)
{
    int pshared, i, v;
    for (pshared = 0; pshared < 2; pshared++)
        for (timed = 0; timed < 2; timed++) {
            CASE_AT(pshared * 2 + timed);
            CHECK_INT(sem_init(&lock, pshared, 1), 0);
            counter = 0;
            team_run(THREADS, as_lock);
            CHECK_INT(counter, THREADS * ROUNDS);
            sem_getvalue(&lock, &v);
            CHECK_INT(v, 1);

            sem_init(&free_slots, pshared, SLOTS);
            sem_init(&filled, pshared, 0);
            put_at = got_at = duplicates = 0;
            for (i = 0; i < ITEMS; i++)
                seen[i] = 0;
            team_run(THREADS, as_counter);
            // Counts items seen exactly once; a lost item and a repeated one both lower the sum.
            for (i = 0, v = 0; i < ITEMS; i++)
                v += seen[i] == 1;
            CHECK_INT(v, ITEMS);
            CHECK_INT(duplicates, 0);
            sem_getvalue(&free_slots, &v);
            CHECK_INT(v, SLOTS);
            sem_getvalue(&filled, &v);
            CHECK_INT(v, 0);
        }
    return check_done();
}
