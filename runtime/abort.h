#pragma once
#include "runtime/base.h"

namespace vela __attribute__((visibility("hidden"))) {
// Held by abort from the moment it resets SIGABRT; sigaction takes it
// before changing SIGABRT, so no handler can be reinstalled meanwhile.
extern volatile int abort_lock;
} // namespace vela
