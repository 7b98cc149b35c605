#include "runtime/abort.h"
#include "runtime/syscall.h"
#include "threading/descriptor.h"
#include "threading/lock.h"

extern "C" int raise(int);
extern "C" [[noreturn]] void _Exit(int);

namespace vela {
volatile int abort_lock;
}

using namespace vela;

// Ends the process by SIGABRT even if the program ignores the signal or
// catches it with a handler that returns.  Exit handlers do not run and
// streams are not flushed: the program's state is not to be trusted.
VELA_EXPORT [[noreturn]] void abort()
{
    constexpr int kSigAbrt = 6, kSigKill = 9;
    constexpr int kSigBlock = 0, kSigUnblock = 1;
    raise(kSigAbrt);

    unsigned long all[2] = {~0ul, ~0ul};
    sys(__NR_rt_sigprocmask, kSigBlock, all, 0, sizeof all);
    lock(&abort_lock);
    struct {
        void (*handler)(int);
        unsigned long flags;
        void (*restorer)();
        unsigned long mask[2];
    } dfl = {};
    sys(__NR_rt_sigaction, kSigAbrt, &dfl, 0, sizeof dfl.mask);
    sys(__NR_tkill, self()->tid, kSigAbrt);
    unsigned long abrt[2] = {1ul << (kSigAbrt - 1), 0};
    sys(__NR_rt_sigprocmask, kSigUnblock, abrt, 0, sizeof abrt);

    *(volatile int *)0 = 0;
    raise(kSigKill);
    _Exit(127);
}
