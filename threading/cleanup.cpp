// Cleanup handlers: records on the caller's stack, linked from the
// descriptor; pthread_exit runs those still pushed.
#include "threading/thread.h"

using namespace vela;

VELA_EXPORT void _pthread_cleanup_push(struct __ptcb *rec, void (*routine)(void *), void *arg)
{
    Thread *me = self();
    rec->__f = routine;
    rec->__x = arg;
    rec->__next = (struct __ptcb *)me->cleanup_head;
    me->cleanup_head = rec;
}

VELA_EXPORT void _pthread_cleanup_pop(struct __ptcb *rec, int run)
{
    self()->cleanup_head = rec->__next;
    if (run)
        rec->__f(rec->__x);
}
