// sigaction: the signals a program may name, and SIGABRT under the abort
// lock, so that no handler is put back once abort has begun resetting it.
#include "sysiface/signal.h"
#include "runtime/abort.h"
#include "threading/lock.h"
#include <errno.h>

namespace vela {

long change_action(int sig, const struct sigaction *act, struct sigaction *old)
{
    if (!is_application_signal(sig))
        return -EINVAL;
    if (sig != SIGABRT || !act)
        return install_action(sig, act, old);
    KernelSigset saved;
    set_signal_mask(SIG_BLOCK, &kAllSignals, &saved);
    lock(&abort_lock);
    long r = install_action(sig, act, old);
    unlock(&abort_lock);
    set_signal_mask(SIG_SETMASK, &saved, nullptr);
    return r;
}

} // namespace vela

VELA_EXPORT int sigaction(int sig, const struct sigaction *act, struct sigaction *old)
{
    return (int)vela::finish_syscall(vela::change_action(sig, act, old));
}
