// Terminal names, for the callers inside the library (login).
#pragma once

#include "runtime/base.h"

namespace vela __attribute__((visibility("hidden"))) {

// The path of the terminal open on fd, into buf: 0 or a positive error
// number (EBADF, ENOTTY, ERANGE, ENODEV when the name found is not that
// terminal), as ttyname_r returns.
int terminal_name(int fd, char *buf, size_t size);

} // namespace vela
