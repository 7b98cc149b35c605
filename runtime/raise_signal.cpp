/*
 * Sends a signal to the calling thread's own tid, restoring the previous mask whatever tkill
 * returned.
 */
#include "runtime/signal.h"
#include "threading/descriptor.h"

namespace vela {

long raise_signal(int sig)
{
    KernelSigset old;
    set_signal_mask(SIG_BLOCK, &kApplicationSignals, &old);
    long r = sys(__NR_tkill, self()->tid, sig);
    set_signal_mask(SIG_SETMASK, &old, nullptr);
    return r;
}

} // namespace vela
