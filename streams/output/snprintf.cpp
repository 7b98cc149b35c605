// snprintf, vsnprintf, sprintf, vsprintf: formatted output to a string.
#include "streams/output/string_format.h"
#include <limits.h>

namespace vela {

int string_printf(char *s, size_t n, const char *fmt, va_list ap)
{
    return string_format(s, n, fmt, ap);
}

} // namespace vela

// With n == 0 the window is empty and s is never touched, so a null s works for measuring.
VELA_STRING_PRINTF_ENTRIES(snprintf, char, vela::string_format)

VELA_EXPORT int vsprintf(char *s, const char *fmt, va_list ap)
{
    // No size is passed in, so INT_MAX is the bound; string_format shortens the window when s +
    // INT_MAX - 1 would wrap past the top of the address space.
    return vela::string_format(s, INT_MAX, fmt, ap);
}

VELA_EXPORT int sprintf(char *s, const char *fmt, ...)
{
    va_list ap;
    va_start(ap, fmt);
    int r = vela::string_format(s, INT_MAX, fmt, ap);
    va_end(ap);
    return r;
}
