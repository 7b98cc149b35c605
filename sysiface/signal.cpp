// signal and its old names: BSD semantics (the handler stays installed,
// interrupted calls restart).
#include "sysiface/signal.h"

using namespace vela;

using Handler = void (*)(int);

VELA_EXPORT Handler signal(int sig, Handler h)
{
    struct sigaction sa, old;
    sa.sa_handler = h;
    sa.sa_flags = SA_RESTART;
    *kernel_set(&sa.sa_mask) = {};
    return finish_syscall(change_action(sig, &sa, &old)) < 0 ? SIG_ERR : old.sa_handler;
}

VELA_ALIAS(signal, bsd_signal);
VELA_ALIAS(signal, __sysv_signal);
