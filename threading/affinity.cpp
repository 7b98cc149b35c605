// CPU affinity of a thread, by its kernel id under its kill lock, and
// pthread_yield.
#include "threading/thread.h"
#include <errno.h>

using namespace vela;

VELA_EXPORT int pthread_setaffinity_np(pthread_t t, size_t size, const cpu_set_t *set)
{
    return with_live_tid(thread_of(t), kApplicationSignals, ESRCH, [&](int tid) {
        return (int)-sys(__NR_sched_setaffinity, tid, size, set);
    });
}

// The kernel fills only as many bytes as its own mask has; the rest of
// the caller's set reads as "not allowed".
VELA_EXPORT int pthread_getaffinity_np(pthread_t t, size_t size, cpu_set_t *set)
{
    return with_live_tid(thread_of(t), kApplicationSignals, ESRCH, [&](int tid) {
        long r = sys(__NR_sched_getaffinity, tid, size, set);
        if (r < 0)
            return (int)-r;
        __builtin_memset((char *)set + r, 0, size - (size_t)r);
        return 0;
    });
}

VELA_EXPORT int pthread_yield()
{
    sys(__NR_sched_yield);
    return 0;
}
