// One-time initialisation: 0 not run, 1 running, 2 done, 3 running with
// waiters.  A routine that is cancelled puts the word back to 0, so that
// another caller runs it.
#include "threading/sync.h"

namespace vela {

enum OnceState : int { kOnceNew = 0, kOnceRunning = 1, kOnceDone = 2, kOnceWaited = 3 };

static void once_cancelled(void *ctl)
{
    volatile int *w = static_cast<volatile int *>(ctl);
    if (a_swap(w, kOnceNew) == kOnceWaited)
        futex_wake(w, -1, true);
}

static VELA_NOINLINE void once_slow(volatile int *ctl, void (*init)())
{
    for (;;) {
        switch (a_cas(ctl, kOnceNew, kOnceRunning)) {
        case kOnceNew: {
            struct __ptcb cb;
            cleanup_push(&cb, once_cancelled, (void *)ctl);
            init();
            cleanup_pop(&cb, false);
            if (a_swap(ctl, kOnceDone) == kOnceWaited)
                futex_wake(ctl, -1, true);
            return;
        }
        case kOnceRunning:
            a_cas(ctl, kOnceRunning, kOnceWaited);
            [[fallthrough]];
        case kOnceWaited:
            wait_while(ctl, nullptr, kOnceWaited, true);
            continue;
        case kOnceDone:
            return;
        }
    }
}

// The done state is read without an atomic step; the barrier orders the
// caller's reads of what the routine wrote after it.
inline void once(volatile int *ctl, void (*init)())
{
    if (VELA_LIKELY(*ctl == kOnceDone)) {
        a_barrier();
        return;
    }
    once_slow(ctl, init);
}

} // namespace vela

using namespace vela;

VELA_EXPORT int pthread_once(pthread_once_t *ctl, void (*init)(void))
{
    once(ctl, init);
    return 0;
}

VELA_EXPORT void call_once(once_flag *flag, void (*func)(void))
{
    once(flag, func);
}
