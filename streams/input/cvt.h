// ecvt, fcvt and gcvt format through the printf engine (its vsnprintf,
// string_printf); fcvt shares ecvt's digit array.  They are built once the
// engine is part of the tree: until then VELA_HAVE_PRINTF is 0 and the
// three files define nothing.
#pragma once

#include "runtime/base.h"
#include <stdarg.h>

#if __has_include("streams/output/printf.h")
#include "streams/output/printf.h"
#define VELA_HAVE_PRINTF 1
#else
#define VELA_HAVE_PRINTF 0
#endif

namespace vela __attribute__((visibility("hidden"))) {

// ecvt without the public entry: n significant digits of x, rounded.
char *ecvt_digits(double x, int n, int *dp, int *sign);

#if VELA_HAVE_PRINTF
// snprintf through the engine.
inline int cvt_format(char *buf, size_t n, const char *fmt, ...)
{
    va_list ap;
    va_start(ap, fmt);
    int r = string_printf(buf, n, fmt, ap);
    va_end(ap);
    return r;
}
#endif

} // namespace vela
