// What fork needs of the thread code.  Every hook is weak at its call
// sites, so that a static program that never registers a fork handler or
// starts a thread does not link them in.
#pragma once

#include "runtime/base.h"

namespace vela __attribute__((visibility("hidden"))) {

// The fork handler runner: who < 0 runs the prepare handlers (newest
// first) and keeps the list locked; who == 0 the parent handlers, who > 0
// the child handlers (oldest first), and releases it.
void run_fork_handlers(int who);

} // namespace vela
