/*
 * Keeps up to 32 handlers in a fixed table under one lock and runs them, last registered first,
 * before _Exit.
 */
#include "runtime/syscall.h"
#include "threading/lock.h"

extern "C" [[noreturn]] void _Exit(int);

namespace {
constexpr int kQuickSlots = 32;
void (*quick_fn[kQuickSlots])();
int quick_count;
} // namespace

namespace vela {
volatile int quick_lock;  // fork takes it too
}
using vela::quick_lock;

VELA_EXPORT int at_quick_exit(void (*fn)())
{
    vela::LockGuard g(&quick_lock);
    if (quick_count == kQuickSlots)
        return -1;
    quick_fn[quick_count++] = fn;
    return 0;
}

VELA_EXPORT [[noreturn]] void quick_exit(int status)
{
    vela::lock(&quick_lock);
    while (quick_count > 0) {
        void (*fn)() = quick_fn[--quick_count];
        // Released around the call so that fn may itself call at_quick_exit; a handler it adds
        // runs next.
        vela::unlock(&quick_lock);
        fn();
        vela::lock(&quick_lock);
    }
    _Exit(status);
}
