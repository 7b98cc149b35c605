// swprintf, vswprintf: formatted output to a wide string.
#include "streams/output/string_format.h"

namespace vela {

int wide_string_printf(wchar_t *s, size_t n, const wchar_t *fmt, va_list ap)
{
    return string_format(s, n, fmt, ap);
}

} // namespace vela

VELA_EXPORT int vswprintf(wchar_t *s, size_t n, const wchar_t *fmt, va_list ap)
{
    return vela::wide_string_printf(s, n, fmt, ap);
}

VELA_EXPORT int swprintf(wchar_t *s, size_t n, const wchar_t *fmt, ...)
{
    va_list ap;
    va_start(ap, fmt);
    int r = vela::wide_string_printf(s, n, fmt, ap);
    va_end(ap);
    return r;
}

