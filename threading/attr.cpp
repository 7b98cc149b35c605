// The thread attribute record: nine words, checked as they are set.
#include "threading/thread.h"
#include "alloc/private.h"
#include <errno.h>

using namespace vela;

namespace {

// Both bounds are inclusive. The minimum is tested first, so the subtraction cannot wrap for a
// small size.
inline bool stack_size_ok(size_t size) { return size >= kMinStack && size - kMinStack <= kMaxStackAboveMin; }

} // namespace

VELA_EXPORT int pthread_attr_init(pthread_attr_t *attr)
{
    // The old contents are overwritten unread, so the record may start as uninitialised memory.
    ThreadAttr *a = attr_words(attr);
    *a = ThreadAttr{};
    // Both defaults are read under one hold of the lock, so a writer that takes it cannot change
    // one between the two reads.
    rw_read_lock(&thread_creation_lock);
    a->stack_size = stack_size_default();
    a->guard_size = default_guard_size;
    rw_read_unlock(&thread_creation_lock);
    return 0;
}

VELA_EXPORT int pthread_attr_destroy(pthread_attr_t *attr)
{
    ThreadAttr *a = attr_words(attr);
    // The set is the attribute's own copy, allocated by pthread_attr_setaffinity_np.
    if (a->affinity)
        private_free(a->affinity);
    // With the pointer cleared, a repeated destroy does not free the copy twice.
    a->affinity = nullptr;
    a->affinity_size = 0;
    return 0;
}

VELA_EXPORT int pthread_attr_setstacksize(pthread_attr_t *attr, size_t size)
{
    if (!stack_size_ok(size))
        return EINVAL;
    // A size on its own drops any stack given by pthread_attr_setstack. Keeping the old top would
    // make pthread_attr_getstack derive a wrong base from the new size.
    attr_words(attr)->stack_top = 0;
    attr_words(attr)->stack_size = size;
    return 0;
}

VELA_EXPORT int pthread_attr_getstacksize(const pthread_attr_t *__restrict attr, size_t *__restrict size)
{
    *size = attr_words(attr)->stack_size;
    return 0;
}

VELA_EXPORT int pthread_attr_setstack(pthread_attr_t *attr, void *addr, size_t size)
{
    if (!stack_size_ok(size))
        return EINVAL;
    // The end of the stack is kept, not its start: addr 0x10000000 with size 0x100000 stores
    // 0x10100000, and pthread_attr_getstack subtracts the size to get addr back.
    attr_words(attr)->stack_top = (uintptr_t)addr + size;
    attr_words(attr)->stack_size = size;
    return 0;
}

VELA_EXPORT int pthread_attr_getstack(const pthread_attr_t *__restrict attr, void **__restrict addr,
                                      size_t *__restrict size)
{
    const ThreadAttr *a = attr_words(attr);
    // A top of 0 means that no stack was supplied; addr and size are then left unwritten.
    if (!a->stack_top)
        return EINVAL;
    *addr = (void *)(a->stack_top - a->stack_size);
    *size = a->stack_size;
    return 0;
}

VELA_EXPORT int pthread_attr_setguardsize(pthread_attr_t *attr, size_t size)
{
    // Only the upper limit is checked, so 0 is accepted. The size is stored unrounded, and the
    // getter returns exactly what was set.
    if (size > kMaxGuard)
        return EINVAL;
    attr_words(attr)->guard_size = size;
    return 0;
}

VELA_EXPORT int pthread_attr_getguardsize(const pthread_attr_t *__restrict attr, size_t *__restrict size)
{
    *size = attr_words(attr)->guard_size;
    return 0;
}

VELA_EXPORT int pthread_attr_setdetachstate(pthread_attr_t *attr, int state)
{
    // The unsigned cast lets one test reject negative values too: -1 becomes 0xFFFFFFFF.
    if ((unsigned)state > PTHREAD_CREATE_DETACHED)
        return EINVAL;
    attr_words(attr)->detached = state;
    return 0;
}

VELA_EXPORT int pthread_attr_getdetachstate(const pthread_attr_t *attr, int *state)
{
    *state = attr_words(attr)->detached;
    return 0;
}

VELA_EXPORT int pthread_attr_setinheritsched(pthread_attr_t *attr, int inherit)
{
    if ((unsigned)inherit > PTHREAD_EXPLICIT_SCHED)
        return EINVAL;
    attr_words(attr)->explicit_sched = inherit;
    return 0;
}

VELA_EXPORT int pthread_attr_getinheritsched(const pthread_attr_t *__restrict attr, int *__restrict inherit)
{
    *inherit = attr_words(attr)->explicit_sched;
    return 0;
}

VELA_EXPORT int pthread_attr_setschedpolicy(pthread_attr_t *attr, int policy)
{
    // The policy is stored unchecked, so an unknown value is not reported here.
    attr_words(attr)->policy = policy;
    return 0;
}

VELA_EXPORT int pthread_attr_getschedpolicy(const pthread_attr_t *__restrict attr, int *__restrict policy)
{
    *policy = attr_words(attr)->policy;
    return 0;
}

VELA_EXPORT int pthread_attr_setschedparam(pthread_attr_t *__restrict attr,
                                           const struct sched_param *__restrict param)
{
    // Only the priority is taken from param. It is not checked against the policy, so the two may
    // be set in either order.
    attr_words(attr)->priority = param->sched_priority;
    return 0;
}

VELA_EXPORT int pthread_attr_getschedparam(const pthread_attr_t *__restrict attr,
                                           struct sched_param *__restrict param)
{
    param->sched_priority = attr_words(attr)->priority;
    return 0;
}

VELA_EXPORT int pthread_attr_setscope(pthread_attr_t *, int scope)
{
    // The scope is never stored: system scope is the only one accepted, a known but unsupported
    // one gives ENOTSUP, and anything else EINVAL.
    switch (scope) {
    case PTHREAD_SCOPE_SYSTEM:
        return 0;
    case PTHREAD_SCOPE_PROCESS:
        return ENOTSUP;
    default:
        return EINVAL;
    }
}

VELA_EXPORT int pthread_attr_getscope(const pthread_attr_t *__restrict, int *__restrict scope)
{
    *scope = PTHREAD_SCOPE_SYSTEM;
    return 0;
}
