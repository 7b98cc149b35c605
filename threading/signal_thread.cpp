// Signalling one thread: the kill-lock protocol behind pthread_kill (and
// pthread_cancel).  Every signal is blocked around the tkill, so that no
// handler in this thread runs while it holds the target's kill lock.
#include "threading/thread.h"
#include <errno.h>

namespace vela {

int signal_thread(Thread *t, int sig)
{
    // An exited thread accepts any valid number and ignores it.
    int gone = (unsigned)sig < _NSIG ? 0 : EINVAL;
    return with_live_tid(t, kAllSignals, gone,
                         [&](int tid) { return (int)-sys(__NR_tkill, tid, sig); });
}

} // namespace vela

VELA_EXPORT int pthread_kill(pthread_t t, int sig)
{
    return vela::signal_thread(vela::thread_of(t), sig);
}
