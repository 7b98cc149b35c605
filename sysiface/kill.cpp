// Sending signals to processes and threads.
#include "runtime/signal.h"
#include "threading/descriptor.h"
#include <errno.h>
#include <string.h>

using namespace vela;

VELA_EXPORT int kill(pid_t pid, int sig) { return (int)finish_syscall(sys(__NR_kill, pid, sig)); }

VELA_EXPORT int killpg(pid_t pgrp, int sig)
{
    if (pgrp < 0)
        return (int)set_errno(EINVAL);
    return (int)finish_syscall(sys(__NR_kill, -pgrp, sig));
}

VELA_EXPORT int tgkill(pid_t tgid, pid_t tid, int sig)
{
    return (int)finish_syscall(sys(__NR_tgkill, tgid, tid, sig));
}

// The siginfo carries the sender's pid: the application signals stay
// blocked from reading it to sending, so that a handler that forks in
// between cannot make the child send with its parent's pid.
VELA_EXPORT int sigqueue(pid_t pid, int sig, const union sigval value)
{
    siginfo_t si = queued_signal_info(sig, value);
    KernelSigset old;
    set_signal_mask(SIG_BLOCK, &kApplicationSignals, &old);
    si.si_pid = (pid_t)sys(__NR_getpid);
    long r = sys(__NR_rt_sigqueueinfo, pid, sig, &si);
    set_signal_mask(SIG_SETMASK, &old, nullptr);
    return (int)finish_syscall(r);
}
