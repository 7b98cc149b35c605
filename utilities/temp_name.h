// The random-name generator of temporary files and directories.
#pragma once

#include "runtime/base.h"

namespace vela __attribute__((visibility("hidden"))) {

// Writes six characters from 'A'-'P' and 'a'-'p' (no terminator), mixed
// from the real-time clock and the calling thread's id.  No state is kept
// between calls.
void random_name(char *six);

} // namespace vela
