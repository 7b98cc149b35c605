// The C11 thread interface over the POSIX one.
#include "threading/thread.h"
#include "runtime/kernel/time.h"
#include <errno.h>
#include <threads.h>

using namespace vela;

// Maps the C11 calls onto the shared thread core and folds its errno-style results into thrd_
// codes. Creation passes kC11Thread where an attribute pointer would go, which selects the default
// sizes and a start routine returning int. That int travels as a pointer through thread_exit and
// is narrowed back at join.
VELA_EXPORT int thrd_create(thrd_t *thr, thrd_start_t func, void *arg)
{
    switch (create_thread(thr, kC11Thread, (void *)func, arg)) {
    case 0:
        return thrd_success;
    case EAGAIN:
        // EAGAIN stands for a failed clone as well as a failed memory mapping.
        return thrd_nomem;
    default:
        return thrd_error;
    }
}

VELA_EXPORT void thrd_exit(int result)
{
    thread_exit((void *)(intptr_t)result);
}

VELA_EXPORT int thrd_join(thrd_t t, int *result)
{
    void *value;
    join_thread(thread_of(t), &value, CLOCK_REALTIME, nullptr);
    if (result)
        *result = (int)(intptr_t)value;
    return thrd_success;
}

VELA_EXPORT int thrd_detach(thrd_t t)
{
    return pthread_detach(t) ? thrd_error : thrd_success;
}

VELA_EXPORT int thrd_equal(thrd_t a, thrd_t b)
{
    return a == b;
}

VELA_EXPORT void thrd_yield()
{
    sys(__NR_sched_yield);
}

// A relative sleep on CLOCK_REALTIME: 0, -1 when a signal interrupted it
// (with the time left in `rem`), -2 on any other failure.
VELA_EXPORT int __thrd_sleep_time64(const struct timespec *req, struct timespec *rem)
{
    const Time64 *r = (const Time64 *)req;
    KernelTime64 want = {r->sec, r->nsec}, left = {};
    long e = sys_cp(__NR_clock_nanosleep_time64, CLOCK_REALTIME, 0, &want, &left);
    if (e == -ENOSYS) {
        // The older call takes 32-bit seconds, so a longer sleep fails here rather than being cut
        // short by truncation.
        if (r->sec > kTime32Max || r->sec < -kTime32Max - 1)
            return -2;
        KernelTime32 want32 = {(long)r->sec, r->nsec}, left32 = {};
        e = sys_cp(__NR_clock_nanosleep, CLOCK_REALTIME, 0, &want32, &left32);
        // Widened so that the interrupted path below serves both calls.
        left = {left32.sec, left32.nsec};
    }
    if (e == -EINTR) {
        if (rem) {
            Time64 *out = (Time64 *)rem;
            out->sec = left.sec;
            out->pad = 0;
            out->nsec = (int)left.nsec;
        }
        return -1;
    }
    return e ? -2 : 0;
}
