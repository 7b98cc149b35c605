// pthread_getattr_np: a thread's actual attributes.
#include "threading/thread.h"
#include "runtime/kernel/memory.h"
#include "runtime/kernel/resource.h"
#include <errno.h>

using namespace vela;

VELA_EXPORT int pthread_getattr_np(pthread_t thread, pthread_attr_t *attr)
{
    Thread *t = thread_of(thread);
    ThreadAttr *a = attr_words(attr);
    *a = ThreadAttr{};
    a->detached = t->detach_state >= kDetached;
    a->guard_size = t->guard_size;
    if (t->stack) {
        a->stack_top = (uintptr_t)t->stack;
        a->stack_size = t->stack_size;
        return 0;
    }
    // The initial thread's stack ends just above the auxiliary vector; its
    // extent is found by asking, page by page downwards, whether the page
    // below is mapped (growing a mapped page in place fails with ENOMEM).
    // The stack cannot outgrow its resource limit, and the probe stops
    // there: some kernels (qemu's emulation among them) answer ENOMEM for
    // unmapped pages too, and the walk would never end.
    size_t pg = libc.page_size;
    uintptr_t top = ((uintptr_t)libc.auxv + pg - 1) & -pg;
    uint64_t limit = soft_limit(RLIMIT_STACK);
    size_t most = limit < top - pg ? (size_t)limit & -pg : top - pg;
    size_t size = pg;
    while (size < most && sys(__NR_mremap, top - size - pg, pg, 2 * pg, 0) == -ENOMEM)
        size += pg;
    a->stack_top = top;
    a->stack_size = size;
    return 0;
}
