// ecvt, fcvt and gcvt format through the printf engine (its vsnprintf,
// string_printf); fcvt shares ecvt's digit array.
#pragma once

#include "runtime/base.h"
#include <stdarg.h>

#include "streams/output/printf.h"

namespace vela __attribute__((visibility("hidden"))) {

// ecvt without the public entry: n significant digits of x, rounded.
char *ecvt_digits(double x, int n, int *dp, int *sign);

// snprintf through the engine.
inline int cvt_format(char *buf, size_t n, const char *fmt, ...)
{
    va_list ap;
    va_start(ap, fmt);
    int r = string_printf(buf, n, fmt, ap);
    va_end(ap);
    return r;
}

} // namespace vela
