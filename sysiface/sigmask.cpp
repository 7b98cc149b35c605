// The calling thread's signal mask.  The reserved signals never show in a
// mask handed back: a program that saves and restores a mask with them
// blocked (inside a library handler) must not learn of them, and restoring
// such a mask later must not block them.
#include "sysiface/signal.h"
#include <errno.h>

namespace vela {

static long change_mask(int how, const sigset_t *set, sigset_t *old)
{
    if (set && (unsigned)how > SIG_SETMASK)
        return -EINVAL;
    long r = set_signal_mask(how, set ? kernel_set(set) : nullptr, old ? kernel_set(old) : nullptr);
    if (r == 0 && old) {
        KernelSigset *k = kernel_set(old);
        k->word[0] &= kApplicationSignals.word[0];
        k->word[1] &= kApplicationSignals.word[1];
    }
    return r;
}

long mask_one(int how, int sig)
{
    if (!is_application_signal(sig))
        return -EINVAL;
    const KernelSigset s = signal_set_of(sig);
    return set_signal_mask(how, &s, nullptr);
}

} // namespace vela

using namespace vela;

VELA_EXPORT int pthread_sigmask(int how, const sigset_t *set, sigset_t *old)
{
    return (int)-change_mask(how, set, old);
}

VELA_EXPORT int sigprocmask(int how, const sigset_t *set, sigset_t *old)
{
    return (int)finish_syscall(change_mask(how, set, old));
}
