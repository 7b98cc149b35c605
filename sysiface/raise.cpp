/*
 * Passes the signal to raise_signal and reports its raw result the errno way.
 */
#include "runtime/signal.h"

VELA_EXPORT int raise(int sig) { return (int)vela::finish_syscall(vela::raise_signal(sig)); }
