// exit and the atexit handler table.

#include "runtime/start.h"
#include "runtime/syscall.h"
#include "alloc/private.h"
#include "threading/lock.h"

extern "C" [[noreturn]] void _Exit(int);

namespace vela {
namespace {

constexpr int kBlockSlots = 32;

struct HandlerBlock {
    HandlerBlock *prev;
    void (*fn[kBlockSlots])(void *);
    void *arg[kBlockSlots];
};
static_assert(sizeof(HandlerBlock) == 260);

HandlerBlock first_block;
HandlerBlock *current;
int slot_count;
volatile int handler_lock;

void call_plain(void *f) { ((void (*)())f)(); }

} // namespace

int register_exit_handler(void (*fn)(void *), void *arg)
{
    LockGuard g(&handler_lock);
    if (!current)
        current = &first_block;
    if (slot_count == kBlockSlots) {
        auto *b = (HandlerBlock *)private_calloc(1, sizeof(HandlerBlock));
        if (!b)
            return -1;
        b->prev = current;
        current = b;
        slot_count = 0;
    }
    current->fn[slot_count] = fn;
    current->arg[slot_count] = arg;
    slot_count++;
    return 0;
}

// Runs the handlers last registered first, releasing the lock around each
// call so that a handler may register another, which then runs next.  The
// lock stays held at the end: the process is ending.
static void run_exit_handlers()
{
    lock(&handler_lock);
    for (; current; current = current->prev, slot_count = kBlockSlots) {
        while (slot_count > 0) {
            int i = --slot_count;
            void (*fn)(void *) = current->fn[i];
            void *arg = current->arg[i];
            unlock(&handler_lock);
            fn(arg);
            lock(&handler_lock);
        }
    }
}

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
