/* White-box checks of the internal lock, the thread-list lock and the
 * timed futex wait, reached through their internal names in a static
 * link.  With one thread a lock costs nothing and touches nothing; once
 * locks are needed the word goes through its documented values. */
// vela-test: static-only
#include "check.h"
#include <errno.h>
#include <limits.h>

struct time64 { long long sec; int pad; int nsec; };

void vela_lock(volatile int *) __asm__("_ZN4vela4lockEPVi");
void vela_unlock(volatile int *) __asm__("_ZN4vela6unlockEPVi");
void vela_tl_lock(void) __asm__("_ZN4vela16thread_list_lockEv");
void vela_tl_unlock(void) __asm__("_ZN4vela18thread_list_unlockEv");
int vela_timed_wait(volatile int *, int, int, const struct time64 *, _Bool)
    __asm__("_ZN4vela10timed_waitEPViiiPKNS_6Time64Eb");
int vela_clock_read(int, struct time64 *) __asm__("_ZN4vela10clock_readEiPNS_6Time64E");
extern volatile int vela_tl_word __asm__("_ZN4vela21thread_list_lock_wordE");
/* The library state record: byte 3 is the locks-needed flag. */
extern signed char vela_state[] __asm__("_ZN4vela4libcE");

int main(void)
{
    volatile int word = 0;
    struct time64 t;

    /* Single-threaded: nothing is touched. */
    CHECK_INT(vela_state[3], 0);
    vela_lock(&word);
    CHECK_INT(word, 0);
    vela_unlock(&word);
    CHECK_INT(word, 0);

    /* Locks needed: held by one thread with no other interest, then free. */
    vela_state[3] = 1;
    vela_lock(&word);
    CHECK_INT(word, INT_MIN + 1);
    vela_unlock(&word);
    CHECK_INT(word, 0);
    vela_unlock(&word);            /* releasing a free word does nothing */
    CHECK_INT(word, 0);

    /* Just single-threaded again: one real atomic step, then the flag is 0. */
    vela_state[3] = -1;
    vela_lock(&word);
    CHECK_INT(word, INT_MIN + 1);
    CHECK_INT(vela_state[3], 0);
    vela_unlock(&word);
    CHECK_INT(word, 0);

    /* A lock taken while skipping is released as a no-op later. */
    vela_lock(&word);
    vela_state[3] = 1;
    vela_unlock(&word);
    CHECK_INT(word, 0);
    vela_state[3] = 0;

    /* The thread-list lock is recursive for its owner. */
    vela_tl_lock();
    CHECK(vela_tl_word != 0);
    vela_tl_lock();
    vela_tl_unlock();
    CHECK(vela_tl_word != 0);
    vela_tl_unlock();
    CHECK_INT(vela_tl_word, 0);

    /* Timed waits: bad nanoseconds, a deadline already past, a value that
     * no longer matches (returns at once), and a short real time-out. */
    CHECK_INT(vela_clock_read(1 /* CLOCK_MONOTONIC */, &t), 0);
    t.nsec = 1000000000;
    CHECK_INT(vela_timed_wait(&word, 0, 1, &t, 1), EINVAL);
    CHECK_INT(vela_clock_read(1, &t), 0);
    t.sec -= 1;
    CHECK_INT(vela_timed_wait(&word, 0, 1, &t, 1), ETIMEDOUT);
    CHECK_INT(vela_clock_read(1, &t), 0);
    t.sec += 1000;
    CHECK_INT(vela_timed_wait(&word, 5, 1, &t, 1), 0);
    t.sec = 0x7fffffffffffLL;      /* far beyond 2^31 s: the 64-bit call */
    CHECK_INT(vela_timed_wait(&word, 5, 1, &t, 1), 0);
    CHECK_INT(vela_clock_read(1, &t), 0);
    t.nsec += 20000000;
    if (t.nsec > 999999999) { t.nsec -= 1000000000; t.sec++; }
    CHECK_INT(vela_timed_wait(&word, 0, 1, &t, 1), ETIMEDOUT);
    CHECK_INT(vela_clock_read(99, &t), -EINVAL);
    return check_done();
}
