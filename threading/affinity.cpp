// CPU affinity of a thread, by its kernel id under its kill lock, the
// affinity a thread attribute gives a new thread, and pthread_yield.
#include "threading/thread.h"
#include "alloc/private.h"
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

// The attribute's CPU set: a copy the attribute owns.  An empty request
// (no set or no bytes) drops it, so that the new thread inherits its
// creator's affinity.
VELA_EXPORT int pthread_attr_setaffinity_np(pthread_attr_t *attr, size_t size, const cpu_set_t *set)
{
    ThreadAttr *a = attr_words(attr);
    cpu_set_t *copy = nullptr;
    if (set && size) {
        copy = (cpu_set_t *)private_malloc(size);
        if (!copy)
            return ENOMEM;
        __builtin_memcpy(copy, set, size);
    }
    if (a->affinity)
        private_free(a->affinity);
    a->affinity = copy;
    a->affinity_size = copy ? size : 0;
    return 0;
}

// Without a set of its own the attribute allows every CPU.  A smaller
// buffer than the stored set is enough when the bits it cannot hold are
// clear.
VELA_EXPORT int pthread_attr_getaffinity_np(const pthread_attr_t *attr, size_t size, cpu_set_t *set)
{
    const ThreadAttr *a = attr_words(attr);
    if (!a->affinity) {
        __builtin_memset(set, 0xff, size);
        return 0;
    }
    const auto *stored = (const unsigned char *)a->affinity;
    for (size_t i = size; i < a->affinity_size; i++)
        if (stored[i])
            return EINVAL;
    size_t n = size < a->affinity_size ? size : a->affinity_size;
    __builtin_memcpy(set, stored, n);
    __builtin_memset((char *)set + n, 0, size - n);
    return 0;
}
