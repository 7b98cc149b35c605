/* A bounded queue over condition variables: four producers and four
 * consumers pass 4 x 3000 numbered items; each must arrive exactly once.
 * Run with a private and a process-shared pair, with signal and with
 * broadcast, and with timed waits whose deadlines are far off. */
// vela-test: timeout=600
#include "team.h"
#include <errno.h>
#include <threads.h>

// Passes numbered items through a small ring buffer and counts how often each one arrives. Workers
// 0 to 3 produce and 4 to 7 consume; both sides sleep on condition variables paired with the one
// mutex, which guards the ring and the count of items taken. main repeats the run for eight
// variants, setting up the objects and clearing the counters before each team starts, then looks
// for items never seen or seen twice.
#define PRODUCERS 4
#define CONSUMERS 4
#define PER_PRODUCER 3000
#define ITEMS (PRODUCERS * PER_PRODUCER)
#define SLOTS 8

static pthread_mutex_t m;
static pthread_cond_t not_empty, not_full;
static int queue[SLOTS], head, count, taken;
static unsigned char seen[ITEMS];
static int use_broadcast, use_timed;
static volatile int duplicates;

static int wait_on(pthread_cond_t *c)
{
    // 4294967294 seconds, beyond a signed 32-bit count and some 136 years on the monotonic clock,
    // so a timed wait must return 0 like a plain one.
    struct timespec far = {0x7fffffffLL * 2, 0};
    return use_timed ? pthread_cond_timedwait(c, &m, &far) : pthread_cond_wait(c, &m);
}

// Called with m held; one signal is enough because each put adds one item and each take frees one
// slot.
static void wake(pthread_cond_t *c)
{
    if (use_broadcast)
        pthread_cond_broadcast(c);
    else
        pthread_cond_signal(c);
}

static void worker(int who)
{
    int i;
    if (who < PRODUCERS) {
        for (i = 0; i < PER_PRODUCER; i++) {
            pthread_mutex_lock(&m);
            while (count == SLOTS)
                CHECK_INT(wait_on(&not_full), 0);
            // The free slot follows the last used one: with head 6 and count 3 it is 9 % 8 = 1.
            // Producer 2 at i = 5 stores item 6005.
            queue[(head + count++) % SLOTS] = who * PER_PRODUCER + i;
            wake(&not_empty);
            pthread_mutex_unlock(&m);
        }
        return;
    }
    for (;;) {
        int item;
        pthread_mutex_lock(&m);
        while (count == 0 && taken < ITEMS)
            CHECK_INT(wait_on(&not_empty), 0);
        // Empty after the loop means that all 12000 items were taken, so this consumer is
        // finished.
        if (count == 0) {
            pthread_mutex_unlock(&m);
            return;
        }
        item = queue[head];
        head = (head + 1) % SLOTS;
        count--;
        /* The last item releases every consumer still waiting. */
        if (++taken == ITEMS)
            pthread_cond_broadcast(&not_empty);
        wake(&not_full);
        pthread_mutex_unlock(&m);
        // Done outside the mutex, hence atomic: of two consumers given the same item, the later
        // one reads a nonzero old value.
        if (__atomic_fetch_add(&seen[item], 1, __ATOMIC_SEQ_CST))
            duplicates++;
    }
}

int main(void)
{
    int pshared, i;
    for (pshared = 0; pshared < 2; pshared++)
        for (use_broadcast = 0; use_broadcast < 2; use_broadcast++)
            for (use_timed = 0; use_timed < 2; use_timed++) {
                pthread_condattr_t ca;
                pthread_mutexattr_t ma;
                int lost = 0;
                CASE_AT(pshared * 4 + use_broadcast * 2 + use_timed);
                pthread_condattr_init(&ca);
                pthread_condattr_setpshared(&ca, pshared);
                if (use_timed)
                    pthread_condattr_setclock(&ca, CLOCK_MONOTONIC);
                pthread_cond_init(&not_empty, &ca);
                pthread_cond_init(&not_full, &ca);
                pthread_mutexattr_init(&ma);
                pthread_mutexattr_setpshared(&ma, pshared);
                /* The private variant also hands waiters over to an
                 * owner-tracked mutex. */
                pthread_mutexattr_settype(&ma, pshared ? PTHREAD_MUTEX_NORMAL : PTHREAD_MUTEX_ERRORCHECK);
                pthread_mutex_init(&m, &ma);
                // A taken left at 12000 would let consumers leave as soon as they found the queue
                // empty.
                head = count = taken = duplicates = 0;
                for (i = 0; i < ITEMS; i++)
                    seen[i] = 0;
                team_run(PRODUCERS + CONSUMERS, worker);
                for (i = 0; i < ITEMS; i++)
                    lost += !seen[i];
                CHECK_INT(lost, 0);
                CHECK_INT(duplicates, 0);
                CHECK_INT(taken, ITEMS);
                CHECK_INT(pthread_cond_destroy(&not_empty), 0);
                CHECK_INT(pthread_cond_destroy(&not_full), 0);
                pthread_mutex_destroy(&m);
            }
    return check_done();
}
