// Scheduling of another thread, addressed by its kernel id under its kill
// lock so that the id cannot belong to a new task by the time of the call.
#include "threading/thread.h"
#include <errno.h>

using namespace vela;

VELA_EXPORT int pthread_getschedparam(pthread_t t, int *__restrict policy,
                                      struct sched_param *__restrict param)
{
    return with_live_tid(thread_of(t), kApplicationSignals, ESRCH, [&](int tid) {
        long r = sys(__NR_sched_getparam, tid, param);
        if (!r) {
            r = sys(__NR_sched_getscheduler, tid);
            if (r >= 0) {
                *policy = (int)r;
                r = 0;
            }
        }
        return (int)-r;
    });
}

VELA_EXPORT int pthread_setschedparam(pthread_t t, int policy, const struct sched_param *param)
{
    return with_live_tid(thread_of(t), kApplicationSignals, ESRCH, [&](int tid) {
        return (int)-sys(__NR_sched_setscheduler, tid, policy, param);
    });
}

VELA_EXPORT int pthread_setschedprio(pthread_t t, int priority)
{
    return with_live_tid(thread_of(t), kApplicationSignals, ESRCH, [&](int tid) {
        return (int)-sys(__NR_sched_setparam, tid, &priority);
    });
}
