// Waiting for one of several requests.
//
// One request: its own error word is the futex, marked (bit 31) so that
// the completion knows to wake it.  Several: the process-wide suspend
// word, which a waiter sets to its thread id and every completion clears
// with a wake; the list is scanned once more after setting it, so a
// completion between the scan and the wait is not missed.
#include "sysiface/aio/aio.h"
#include "runtime/syscall.h"
#include "runtime/kernel/time.h"
#include "timekeeping/clock.h"
#include <errno.h>

namespace vela {

namespace {

inline bool pending(const struct aiocb *cb)
{
    a_barrier();
    return (*error_word(cb) & ~(int)kWaitedBit) == EINPROGRESS;
}

// Whether some listed request is done; counts the listed ones.
bool any_done(const struct aiocb *const *list, int n, int *count, const struct aiocb **last)
{
    *count = 0;
    for (int i = 0; i < n; i++) {
        if (!list[i])
            continue;
        if (!pending(list[i]))
            return true;
        ++*count;
        *last = list[i];
    }
    return false;
}

} // namespace

int aio_suspend_requests(const struct aiocb *const *list, int n, const Time64 *timeout)
{
    test_cancel();
    if (n < 0)
        return EINVAL;
    int count;
    const struct aiocb *last = nullptr;
    if (any_done(list, n, &count, &last))
        return 0;
    Time64 deadline, *at = nullptr;
    if (timeout) {
        // An invalid time-out gives an invalid deadline, which the wait
        // refuses with EINVAL at once rather than waiting again and again.
        clock_read(CLOCK_MONOTONIC, &deadline);
        deadline.sec += timeout->sec;
        deadline.nsec += timeout->nsec;
        if (timeout->nsec >= 0 && timeout->nsec < kNanosPerSecond && deadline.nsec >= kNanosPerSecond) {
            deadline.sec++;
            deadline.nsec -= kNanosPerSecond;
        } else if (timeout->nsec < 0 || timeout->nsec >= kNanosPerSecond) {
            deadline.nsec = -1;
        }
        at = &deadline;
    }
    volatile int none = 0;
    for (;;) {
        if (any_done(list, n, &count, &last))
            return 0;
        volatile int *word;
        int expect;
        if (count == 0) {
            word = &none;
            expect = 0;
        } else if (count == 1) {
            word = error_word(last);
            a_cas(word, EINPROGRESS, kInProgressWaited);
            expect = kInProgressWaited;
        } else {
            word = &aio_suspend_word;
            int tid = self()->tid;
            int seen = a_cas(word, 0, tid);
            expect = seen ? seen : tid;
            if (any_done(list, n, &count, &last))
                return 0;
        }
        int e = timed_wait_cp(word, expect, CLOCK_MONOTONIC, at, true);
        if (e == ETIMEDOUT)
            return EAGAIN;
        if (e == ECANCELED || e == EINTR || e == EINVAL)
            return e;
    }
}

} // namespace vela

using namespace vela;

VELA_EXPORT int __aio_suspend_time64(const struct aiocb *const list[], int n, const struct timespec *timeout)
{
    int e = aio_suspend_requests(list, n, as_time(timeout));
    return e ? (int)set_errno(e) : 0;
}
