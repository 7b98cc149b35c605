// The library's sigaction: the public record turned into the kernel's.
#include "runtime/signal.h"
#include "threading/descriptor.h"
#include "threading/atomic.h"
#include "threading/lock.h"

namespace vela {

volatile unsigned long handler_set[2];

// Signals 33 and 34 reach a thread only while it does not block them.  A
// program that never starts a thread may still have inherited them
// blocked; they are unblocked once, before the first handler that could
// matter (thread creation does the same for the first thread).
static volatile int reserved_unblocked;

static void note_handler(int sig, int flags)
{
    __atomic_fetch_or(&handler_set[signal_word(sig)], signal_bit(sig), __ATOMIC_SEQ_CST);
    if (!libc.multi_threaded && !reserved_unblocked) {
        KernelSigset reserved = {};
        reserved.word[signal_word(kSigCancel)] |= signal_bit(kSigCancel);
        reserved.word[signal_word(kSigSyncCall)] |= signal_bit(kSigSyncCall);
        set_signal_mask(SIG_UNBLOCK, &reserved, nullptr);
        reserved_unblocked = 1;
    }
    // From now on an interrupted system call may be a program's business:
    // timed waits report EINTR instead of hiding it.
    if (!(flags & SA_RESTART) && !eintr_reporting)
        a_store(&eintr_reporting, 1);
}

long install_action(int sig, const struct sigaction *act, struct sigaction *old)
{
    KernelSigaction k, ko;
    if (act) {
        if (act->sa_handler != SIG_DFL && act->sa_handler != SIG_IGN)
            note_handler(sig, act->sa_flags);
        k.handler = act->sa_handler;
        k.flags = (unsigned long)act->sa_flags | SA_RESTORER;
        k.restorer = (act->sa_flags & SA_SIGINFO) ? __vela_restore_rt : __vela_restore;
        k.mask = *kernel_set(&act->sa_mask);
    }
    long r = set_signal_action(sig, act ? &k : nullptr, old ? &ko : nullptr);
    if (r == 0 && old) {
        old->sa_handler = ko.handler;
        old->sa_flags = (int)ko.flags;
        old->sa_restorer = ko.restorer;
        *kernel_set(&old->sa_mask) = ko.mask;
    }
    return r;
}

long install_library_handler(int sig, void (*handler)(int, siginfo_t *, void *), int flags)
{
    struct sigaction sa;
    sa.sa_sigaction = handler;
    sa.sa_flags = SA_SIGINFO | flags;
    *kernel_set(&sa.sa_mask) = kAllSignals;
    return install_action(sig, &sa, nullptr);
}

} // namespace vela
