// The process-wide default stack and guard sizes.
#include "threading/thread.h"
#include <errno.h>

using namespace vela;

// The defaults are what a freshly initialised attribute record holds.
VELA_EXPORT int pthread_getattr_default_np(pthread_attr_t *attr) { return pthread_attr_init(attr); }

// Only the two sizes can be set, and the defaults only grow: a library
// that lowered them could break a thread another part of the program
// sized for the old default.
VELA_EXPORT int pthread_setattr_default_np(const pthread_attr_t *attr)
{
    const ThreadAttr *a = attr_words(attr);
    if (a->stack_top || a->detached || a->explicit_sched || a->policy || a->priority ||
        a->affinity || a->affinity_size)
        return EINVAL;
    size_t stack = a->stack_size < kMaxDefaultStack ? a->stack_size : kMaxDefaultStack;
    size_t guard = a->guard_size < kMaxDefaultGuard ? a->guard_size : kMaxDefaultGuard;
    rw_write_lock(&thread_creation_lock);
    if (stack > default_stack_size)
        default_stack_size = stack;
    if (guard > default_guard_size)
        default_guard_size = guard;
    rw_write_unlock(&thread_creation_lock);
    return 0;
}
