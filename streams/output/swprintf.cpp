// swprintf, vswprintf: formatted output to a wide string.
#include "streams/output/string_format.h"

namespace vela {

int wide_string_printf(wchar_t *s, size_t n, const wchar_t *fmt, va_list ap)
{
    return string_format(s, n, fmt, ap);
}

} // namespace vela

VELA_STRING_PRINTF_ENTRIES(swprintf, wchar_t, vela::wide_string_printf)
