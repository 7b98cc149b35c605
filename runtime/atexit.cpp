// Registering exit handlers.

#include "runtime/exit_handlers.h"
#include "alloc/private.h"
#include "threading/lock.h"

namespace vela {
namespace {

int register_exit_handler(void (*fn)(void *), void *arg)
{
    HandlerTable &t = exit_handlers;
    LockGuard g(&t.lock);
    if (!t.current)
        t.current = &t.first;
    if (t.count == kBlockSlots) {
        auto *b = (HandlerBlock *)private_calloc(1, sizeof(HandlerBlock));
        if (!b)
            return -1;
        b->prev = t.current;
        t.current = b;
        t.count = 0;
    }
    t.current->fn[t.count] = fn;
    t.current->arg[t.count] = arg;
    t.count++;
    return 0;
}

// atexit's functions take no argument: each is registered behind this
// trampoline, with the function itself as the argument.
void call_plain(void *f) { ((void (*)())f)(); }

} // namespace
} // namespace vela

using namespace vela;

VELA_EXPORT int __cxa_atexit(void (*fn)(void *), void *arg, void *)
{
    return register_exit_handler(fn, arg);
}

VELA_EXPORT int atexit(void (*fn)())
{
    return register_exit_handler(call_plain, (void *)fn);
}

VELA_EXPORT void __cxa_finalize(void *) {}
