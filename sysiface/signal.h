// What the signal functions of this folder share.
#pragma once

#include "runtime/signal.h"

namespace vela __attribute__((visibility("hidden"))) {

// sigaction's work for a signal a program may name: EINVAL for the
// reserved signals and numbers outside 1..64, SIGABRT changed under the
// abort lock.  0 or a negative error number.
long change_action(int sig, const struct sigaction *act, struct sigaction *old);

// Adds or removes one signal of the calling thread's mask (SIG_BLOCK or
// SIG_UNBLOCK): EINVAL for a signal a program may not name.
long mask_one(int how, int sig);

} // namespace vela

namespace vela __attribute__((visibility("hidden"))) {
// The untranslated description of a signal: "Unknown signal" outside 1..64.
const char *signal_text(int sig);
} // namespace vela
