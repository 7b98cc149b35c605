#include "runtime/syscall.h"
#include "threading/descriptor.h"

// Application signals are blocked around the tkill so that no handler
// runs in between and changes which thread the signal is meant for.
VELA_EXPORT int raise(int sig)
{
    using namespace vela;
    constexpr int kSigBlock = 0, kSigSetmask = 2;
    // Every signal but 32, 33 and 34, which the library reserves.
    unsigned long app[2] = {0x7ffffffful, 0xfffffffcul}, old[2];
    sys(__NR_rt_sigprocmask, kSigBlock, app, old, sizeof app);
    long r = sys(__NR_tkill, self()->tid, sig);
    sys(__NR_rt_sigprocmask, kSigSetmask, old, 0, sizeof old);
    return (int)finish_syscall(r);
}
