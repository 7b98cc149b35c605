// Joining: wait for the thread's exited state, then for the kernel to be
// done with the task, then free its memory.

#include "threading/thread.h"
#include <errno.h>

extern "C" long __vela_cancel() __attribute__((visibility("hidden")));

namespace vela {

int join_thread(Thread *t, void **result, int clock, const Time64 *deadline)
{
    Thread *me = self();
    // A join is a cancellation point: act on a pending request first, and
    // wait cancellably only while cancellation is enabled (the masked
    // state counts as disabled here).
    if (me->cancel_requested && me->cancel_disable == kCancelEnabled)
        __vela_cancel();
    uint8_t cancel = me->cancel_disable;
    if (cancel != kCancelEnabled)
        me->cancel_disable = kCancelDisabled;
    int r = 0, state;
    while ((state = t->detach_state) && r != ETIMEDOUT && r != EINVAL)
        r = timed_wait_cp(&t->detach_state, state, clock, deadline, true);
    me->cancel_disable = cancel;
    if (r == ETIMEDOUT || r == EINVAL)
        return r;
    // The kernel releases the thread-list lock once the task has gone.
    thread_list_wait_free();
    if (result)
        *result = t->result;
    if (t->map_base)
        sys(__NR_munmap, t->map_base, t->map_size);
    return 0;
}

} // namespace vela

using namespace vela;

VELA_EXPORT int pthread_join(pthread_t t, void **result)
{
    return join_thread(thread_of(t), result, CLOCK_REALTIME, nullptr);
}

VELA_EXPORT int pthread_tryjoin_np(pthread_t t, void **result)
{
    if (thread_of(t)->detach_state == kJoinable)
        return EBUSY;
    return join_thread(thread_of(t), result, CLOCK_REALTIME, nullptr);
}

VELA_EXPORT int __pthread_timedjoin_np_time64(pthread_t t, void **result,
                                              const struct timespec *deadline)
{
    return join_thread(thread_of(t), result, CLOCK_REALTIME, (const Time64 *)deadline);
}

VELA_EXPORT int pthread_clockjoin_np(pthread_t t, void **result, clockid_t clock,
                                     const struct timespec *deadline)
{
    if (clock != CLOCK_REALTIME && clock != CLOCK_MONOTONIC)
        return EINVAL;
    return join_thread(thread_of(t), result, clock, (const Time64 *)deadline);
}

VELA_EXPORT int pthread_detach(pthread_t t)
{
    Thread *th = thread_of(t);
    // A thread that has already begun to exit can no longer free itself:
    // join it, with cancellation off, since detach is no cancellation point.
    if (a_cas(&th->detach_state, kJoinable, kDetached) != kJoinable) {
        CancelOff no_cancel;
        join_thread(th, nullptr, CLOCK_REALTIME, nullptr);
    }
    return 0;
}
