// Fork handlers: pthread_atfork's list and the runner fork calls.
//
// The list is doubly linked, newest at the head.  The runner walks it
// newest to oldest for the prepare handlers, leaving the head at the
// oldest record, and back again for the parent or child handlers, so the
// list lock is held across the fork itself and registration order is
// honoured both ways without a second pass to find the tail.
#include "threading/fork.h"
#include "threading/lock.h"
#include "alloc/private.h"
#include <errno.h>
#include <pthread.h>

namespace vela {
namespace {

struct ForkHandler {
    void (*prepare)();
    void (*parent)();
    void (*child)();
    ForkHandler *prev;  // newer
    ForkHandler *next;  // older
};
static_assert(sizeof(ForkHandler) == 20);

ForkHandler *fork_head;
volatile int fork_list_lock;

} // namespace

void run_fork_handlers(int who)
{
    if (!fork_head)
        return;
    if (who < 0) {
        lock(&fork_list_lock);
        for (ForkHandler *p = fork_head; p; p = p->next) {
            fork_head = p;
            if (p->prepare)
                p->prepare();
        }
        return;
    }
    for (ForkHandler *p = fork_head; p; p = p->prev) {
        fork_head = p;
        void (*fn)() = who ? p->child : p->parent;
        if (fn)
            fn();
    }
    // In the child the word may show waiters of the parent's threads; it
    // is the child's alone now.
    if (who)
        fork_list_lock = 0;
    else
        unlock(&fork_list_lock);
}

} // namespace vela

using namespace vela;

VELA_EXPORT int pthread_atfork(void (*prepare)(), void (*parent)(), void (*child)())
{
    auto *h = (ForkHandler *)private_malloc(sizeof(ForkHandler));
    if (!h)
        return ENOMEM;
    h->prepare = prepare;
    h->parent = parent;
    h->child = child;
    h->prev = nullptr;
    LockGuard g(&fork_list_lock);
    h->next = fork_head;
    if (fork_head)
        fork_head->prev = h;
    fork_head = h;
    return 0;
}
