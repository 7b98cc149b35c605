/*
 * Prints a failed assertion's expression, file, function and line to the standard error stream,
 * then calls abort, so that __assert_fail does not return to its caller.
 */
#include "runtime/base.h"
#include "streams/file.h"
#include "streams/output/printf.h"

extern "C" [[noreturn]] void abort();

namespace {
void report(const char *fmt, ...)
{
    va_list ap;
    va_start(ap, fmt);
    vela::stream_printf(&vela::stderr_file, fmt, ap);
    va_end(ap);
}
} // namespace

// One line on standard error, then abort.
VELA_EXPORT [[noreturn]] void __assert_fail(const char *expr, const char *file, int line,
                                            const char *func)
{
    report("Assertion failed: %s (%s: %s: %d)\n", expr, file, func, line);
    abort();
}
