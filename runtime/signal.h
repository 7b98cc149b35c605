// The library's own signal operations, beneath raise, abort, sigaction and
// the cancellation and all-threads handlers: one place for what they
// share.  The records and constants are the kernel layer's
// (runtime/kernel/signal.h).
#pragma once

#include "runtime/kernel/signal.h"

namespace vela __attribute__((visibility("hidden"))) {

// Sends `sig` to the calling thread with the application signals blocked
// around the tkill, so that no handler runs in between and changes which
// thread the signal is meant for.  0 or a negative error number.
long raise_signal(int sig);

// sigaction for any signal number, the reserved ones included (the
// cancellation and all-threads calls, timers and posix_spawn's child use
// it directly).  Installs the restorer, records handlers in handler_set,
// and sets the EINTR-reporting flag for a handler without SA_RESTART.
// 0 or a negative error number.
long install_action(int sig, const struct sigaction *act, struct sigaction *old);

// Installs `handler` for a signal the library keeps for itself: SA_SIGINFO
// (and `flags`), every signal blocked while it runs.
long install_library_handler(int sig, void (*handler)(int, siginfo_t *, void *), int flags);

// The information record of a signal queued with a value (sigqueue,
// pthread_sigqueue): all but the sender's pid, which the caller reads
// with the signals blocked, right before sending.
inline siginfo_t queued_signal_info(int sig, const union sigval value)
{
    siginfo_t si;
    __builtin_memset(&si, 0, sizeof si);
    si.si_signo = sig;
    si.si_code = SI_QUEUE;
    si.si_value = value;
    si.si_uid = (uid_t)sys(__NR_getuid);
    return si;
}

// Every signal that has ever been given a handler (not SIG_DFL or
// SIG_IGN): bits are only added.  posix_spawn's child resets these.
extern volatile unsigned long handler_set[2];

} // namespace vela
