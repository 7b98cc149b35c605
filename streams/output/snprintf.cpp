// snprintf, vsnprintf, sprintf, vsprintf: formatted output to a string.
#include "streams/output/string_format.h"
#include <limits.h>

namespace vela {

int string_printf(char *s, size_t n, const char *fmt, va_list ap)
{
    return string_format(s, n, fmt, ap);
}

} // namespace vela

VELA_EXPORT int vsnprintf(char *s, size_t n, const char *fmt, va_list ap)
{
    return vela::string_format(s, n, fmt, ap);
}

VELA_EXPORT int snprintf(char *s, size_t n, const char *fmt, ...)
{
    va_list ap;
    va_start(ap, fmt);
    int r = vela::string_format(s, n, fmt, ap);
    va_end(ap);
    return r;
}

VELA_EXPORT int vsprintf(char *s, const char *fmt, va_list ap)
{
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
