// pthread_sigqueue: a signal with a value to one thread of this process.
#include "runtime/signal.h"
#include "threading/thread.h"
#include <errno.h>
#include <signal.h>

using namespace vela;

// Every signal stays blocked from reading the sender's pid to the send,
// as in sigqueue, and the thread's id is read under its kill lock, as in
// pthread_kill; a thread that has ended takes a valid signal without
// effect.
VELA_EXPORT int pthread_sigqueue(pthread_t t, int sig, const union sigval value)
{
    siginfo_t si = queued_signal_info(sig, value);
    int gone = (unsigned)sig < _NSIG ? 0 : EINVAL;
    return with_live_tid(thread_of(t), kAllSignals, gone, [&](int tid) {
        si.si_pid = (pid_t)sys(__NR_getpid);
        return (int)-sys(__NR_rt_tgsigqueueinfo, si.si_pid, tid, sig, &si);
    });
}
