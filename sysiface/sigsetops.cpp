// Signal sets.  Only the first two words of sigset_t are the kernel's;
// the rest is room the type keeps for growth and is never read.  The
// reserved signals cannot be added: sigfillset leaves them out, sigaddset
// and sigdelset refuse them, so a program cannot block or unblock them by
// accident.
#include "runtime/signal.h"
#include <errno.h>

using namespace vela;

VELA_EXPORT int sigemptyset(sigset_t *s)
{
    *kernel_set(s) = {};
    return 0;
}

VELA_EXPORT int sigfillset(sigset_t *s)
{
    *kernel_set(s) = kApplicationSignals;
    return 0;
}

VELA_EXPORT int sigaddset(sigset_t *s, int sig)
{
    if (!is_application_signal(sig))
        return (int)set_errno(EINVAL);
    kernel_set(s)->word[signal_word(sig)] |= signal_bit(sig);
    return 0;
}

VELA_EXPORT int sigdelset(sigset_t *s, int sig)
{
    if (!is_application_signal(sig))
        return (int)set_errno(EINVAL);
    kernel_set(s)->word[signal_word(sig)] &= ~signal_bit(sig);
    return 0;
}

VELA_EXPORT int sigismember(const sigset_t *s, int sig)
{
    if (!is_signal_number(sig))
        return 0;
    return (kernel_set(s)->word[signal_word(sig)] & signal_bit(sig)) != 0;
}

VELA_EXPORT int sigisemptyset(const sigset_t *s)
{
    const KernelSigset *k = kernel_set(s);
    return (k->word[0] | k->word[1]) == 0;
}

VELA_EXPORT int sigandset(sigset_t *d, const sigset_t *a, const sigset_t *b)
{
    for (int i = 0; i < 2; i++)
        kernel_set(d)->word[i] = kernel_set(a)->word[i] & kernel_set(b)->word[i];
    return 0;
}

VELA_EXPORT int sigorset(sigset_t *d, const sigset_t *a, const sigset_t *b)
{
    for (int i = 0; i < 2; i++)
        kernel_set(d)->word[i] = kernel_set(a)->word[i] | kernel_set(b)->word[i];
    return 0;
}
