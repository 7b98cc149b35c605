// exit: the atexit handlers, the modules' destructors, the streams' flush.

#include "runtime/exit_handlers.h"
#include "runtime/start.h"
#include "threading/lock.h"

extern "C" [[noreturn]] void _Exit(int);

namespace vela {

HandlerTable exit_handlers;

// Runs the handlers last registered first, releasing the lock around each
// call so that a handler may register another, which then runs next.  The
// lock stays held at the end: the process is ending.
static void run_exit_handlers()
{
    HandlerTable &t = exit_handlers;
    lock(&t.lock);
    for (; t.current; t.current = t.current->prev, t.count = kBlockSlots) {
        while (t.count > 0) {
            int i = --t.count;
            void (*fn)(void *) = t.current->fn[i];
            void *arg = t.current->arg[i];
            unlock(&t.lock);
            fn(arg);
            lock(&t.lock);
        }
    }
}

} // namespace vela

using namespace vela;

VELA_EXPORT [[noreturn]] void exit(int status)
{
    run_exit_handlers();
    if (loaded_dynamically) {
        if (run_module_destructors)
            run_module_destructors();
    } else {
        run_static_destructors();
    }
    if (stdio_exit)
        stdio_exit();
    _Exit(status);
}
