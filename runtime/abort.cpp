#include "runtime/abort.h"
#include "runtime/kernel/process.h"
#include "runtime/signal.h"
#include "threading/descriptor.h"
#include "threading/lock.h"

namespace vela {
volatile int abort_lock;
}

using namespace vela;

// Ends the process by SIGABRT even if the program ignores the signal or
// catches it with a handler that returns.  Exit handlers do not run and
// streams are not flushed: the program's state is not to be trusted.
VELA_EXPORT [[noreturn]] void abort()
{
    raise_signal(SIGABRT);

    set_signal_mask(SIG_BLOCK, &kAllSignals, nullptr);
    lock(&abort_lock);
    const KernelSigaction dfl = {};  // SIG_DFL, no flags, empty mask
    set_signal_action(SIGABRT, &dfl, nullptr);
    sys(__NR_tkill, self()->tid, SIGABRT);
    const KernelSigset abrt = signal_set_of(SIGABRT);
    set_signal_mask(SIG_UNBLOCK, &abrt, nullptr);

    // Still alive: something kept SIGABRT from ending the process.  The
    // invalid access must stay visible to the compiler as a store that
    // may return, or it deletes the two resorts after it.
    invalid_access();
    raise_signal(SIGKILL);
    exit_process(127);
}
