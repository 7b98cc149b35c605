// The library's own signal operations, beneath raise, abort and (later)
// sigaction and the cancellation handler: one place for what they share.
// The records and constants are the kernel layer's (runtime/kernel/signal.h).
#pragma once

#include "runtime/kernel/signal.h"

namespace vela __attribute__((visibility("hidden"))) {

// Sends `sig` to the calling thread with the application signals blocked
// around the tkill, so that no handler runs in between and changes which
// thread the signal is meant for.  0 or a negative error number.
long raise_signal(int sig);

} // namespace vela
