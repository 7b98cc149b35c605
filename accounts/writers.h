// Formatted output for the account-file writers.
#pragma once

#include "streams/output/printf.h"

namespace vela __attribute__((visibility("hidden"))) {

// fprintf without the public name: the character count or -1.
inline int print_line(File *f, const char *fmt, ...)
{
    va_list ap;
    va_start(ap, fmt);
    int r = stream_printf(f, fmt, ap);
    va_end(ap);
    return r;
}

} // namespace vela
