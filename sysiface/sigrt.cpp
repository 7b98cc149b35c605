#include "runtime/signal.h"

// The real-time signals a program may use start after the reserved ones.
VELA_EXPORT int __libc_current_sigrtmin() { return vela::kSigSyncCall + 1; }
VELA_EXPORT int __libc_current_sigrtmax() { return _NSIG - 1; }
