// The System V signal helpers and siginterrupt, on sigaction and the mask.
#include "sysiface/signal.h"
#include <errno.h>

using namespace vela;

using Handler = void (*)(int);

VELA_EXPORT int sighold(int sig) { return (int)finish_syscall(mask_one(SIG_BLOCK, sig)); }
VELA_EXPORT int sigrelse(int sig) { return (int)finish_syscall(mask_one(SIG_UNBLOCK, sig)); }

VELA_EXPORT int sigignore(int sig)
{
    struct sigaction sa;
    sa.sa_handler = SIG_IGN;
    sa.sa_flags = 0;
    *kernel_set(&sa.sa_mask) = {};
    return (int)finish_syscall(change_action(sig, &sa, nullptr));
}

VELA_EXPORT int sigpause(int sig)
{
    if (!is_application_signal(sig))
        return (int)set_errno(EINVAL);
    KernelSigset mask;
    set_signal_mask(SIG_BLOCK, nullptr, &mask);
    mask.word[signal_word(sig)] &= ~signal_bit(sig);
    return (int)finish_syscall(sys_cp(__NR_rt_sigsuspend, &mask, kSigsetBytes));
}

// SIG_HOLD blocks the signal and leaves its disposition; anything else is
// installed (no flags, empty mask) and the signal unblocked.  The result
// tells whether the signal was blocked before.
VELA_EXPORT Handler sigset(int sig, Handler disp)
{
    if (!is_application_signal(sig)) {
        set_errno(EINVAL);
        return SIG_ERR;
    }
    const KernelSigset one = signal_set_of(sig);
    KernelSigset before;
    struct sigaction old;
    long r;
    if (disp == SIG_HOLD) {
        r = install_action(sig, nullptr, &old);
        if (r == 0)
            r = set_signal_mask(SIG_BLOCK, &one, &before);
    } else {
        struct sigaction sa;
        sa.sa_handler = disp;
        sa.sa_flags = 0;
        *kernel_set(&sa.sa_mask) = {};
        r = change_action(sig, &sa, &old);
        if (r == 0)
            r = set_signal_mask(SIG_UNBLOCK, &one, &before);
    }
    if (finish_syscall(r) < 0)
        return SIG_ERR;
    return (before.word[signal_word(sig)] & signal_bit(sig)) ? SIG_HOLD : old.sa_handler;
}

VELA_EXPORT int siginterrupt(int sig, int flag)
{
    struct sigaction sa;
    long r = change_action(sig, nullptr, &sa);
    if (r == 0) {
        if (flag)
            sa.sa_flags &= ~SA_RESTART;
        else
            sa.sa_flags |= SA_RESTART;
        r = change_action(sig, &sa, nullptr);
    }
    return (int)finish_syscall(r);
}
