/* White-box checks of the internal lock, the thread-list lock and the
 * timed futex wait, built against the library's internal headers and
 * linked statically (tests/lib/whitebox, run by internal_lock.sh).  With
 * one thread a lock costs nothing and touches nothing; once locks are
 * needed the word goes through its documented values. */
#include "check.h"
#include "threading/descriptor.h"
#include "threading/lock.h"
#include <errno.h>
#include <limits.h>
#include <time.h>

using namespace vela;

int main()
{
    volatile int word = 0;
    Time64 t;

    /* Single-threaded: nothing is touched. */
    CHECK_INT(libc.need_locks, 0);
    lock(&word);
    CHECK_INT(word, 0);
    unlock(&word);
    CHECK_INT(word, 0);

    /* Locks needed: held by one thread with no other interest, then free. */
    libc.need_locks = 1;
    lock(&word);
    CHECK_INT(word, INT_MIN + 1);
    unlock(&word);
    CHECK_INT(word, 0);
    unlock(&word);            /* releasing a free word does nothing */
    CHECK_INT(word, 0);

    /* Just single-threaded again: one real atomic step, then the flag is 0. */
    libc.need_locks = -1;
    lock(&word);
    CHECK_INT(word, INT_MIN + 1);
    CHECK_INT(libc.need_locks, 0);
    unlock(&word);
    CHECK_INT(word, 0);

    /* A lock taken while skipping is released as a no-op later. */
    lock(&word);
    libc.need_locks = 1;
    unlock(&word);
    CHECK_INT(word, 0);
    libc.need_locks = 0;

    /* The thread-list lock is recursive for its owner. */
    thread_list_lock();
    CHECK(thread_list_lock_word != 0);
    thread_list_lock();
    thread_list_unlock();
    CHECK(thread_list_lock_word != 0);
    thread_list_unlock();
    CHECK_INT(thread_list_lock_word, 0);

    /* Timed waits: bad nanoseconds, a deadline already past, a value that
     * no longer matches (returns at once), and a short real time-out. */
    CHECK_INT(clock_read(CLOCK_MONOTONIC, &t), 0);
    t.nsec = 1000000000;
    CHECK_INT(timed_wait(&word, 0, CLOCK_MONOTONIC, &t, true), EINVAL);
    CHECK_INT(clock_read(CLOCK_MONOTONIC, &t), 0);
    t.sec -= 1;
    CHECK_INT(timed_wait(&word, 0, CLOCK_MONOTONIC, &t, true), ETIMEDOUT);
    CHECK_INT(clock_read(CLOCK_MONOTONIC, &t), 0);
    t.sec += 1000;
    CHECK_INT(timed_wait(&word, 5, CLOCK_MONOTONIC, &t, true), 0);
    t.sec = 0x7fffffffffffLL;      /* far beyond 2^31 s: the 64-bit call */
    CHECK_INT(timed_wait(&word, 5, CLOCK_MONOTONIC, &t, true), 0);
    CHECK_INT(clock_read(CLOCK_MONOTONIC, &t), 0);
    t.nsec += 20000000;
    if (t.nsec > 999999999) { t.nsec -= 1000000000; t.sec++; }
    CHECK_INT(timed_wait(&word, 0, CLOCK_MONOTONIC, &t, true), ETIMEDOUT);
    CHECK_INT(clock_read(99, &t), -EINVAL);
    return check_done();
}
