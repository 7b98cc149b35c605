#include "runtime/signal.h"
#include <errno.h>

using namespace vela;

// The kernel checks the size against its own minimum, which is smaller
// than what a handler needs on this processor; MINSIGSTKSZ is ours.
VELA_EXPORT int sigaltstack(const stack_t *ss, stack_t *old)
{
    if (ss) {
        if (!(ss->ss_flags & SS_DISABLE) && ss->ss_size < MINSIGSTKSZ)
            return (int)set_errno(ENOMEM);
        if (ss->ss_flags & SS_ONSTACK)
            return (int)set_errno(EINVAL);
    }
    return (int)finish_syscall(sys(__NR_sigaltstack, ss, old));
}
