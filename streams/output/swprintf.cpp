// swprintf, vswprintf: formatted output to a wide string.
//
// The engine writes wide characters straight into the destination.  The
// result is always terminated; output that does not fit in n - 1
// characters makes the call return -1.
//
// Built only when <wchar.h> (the text layer's header) is present; see
// multibyte.h.
#include "streams/output/engine.h"
#include "streams/output/multibyte.h"
#include "streams/output/printf.h"

#if VELA_MULTIBYTE

namespace vela {
namespace {

struct WideStringSink : Sink<wchar_t> {
    bool overflowed;

    static void spill_to_wide_string(Sink<wchar_t> &base, const wchar_t *s, size_t n)
    {
        WideStringSink &k = static_cast<WideStringSink &>(base);
        size_t room = (size_t)(k.end - k.pos);
        for (size_t i = 0; i < room && i < n; i++)
            k.pos[i] = s[i];
        k.pos = k.end;
        k.overflowed = true;
    }
};

} // namespace

int wide_string_printf(wchar_t *s, size_t n, const wchar_t *fmt, va_list ap)
{
    if (n == 0)
        return -1;
    WideStringSink sink;
    size_t room = n - 1, limit = (UINTPTR_MAX - (uintptr_t)s) / sizeof(wchar_t);
    sink.pos = s;
    sink.end = s + (room < limit ? room : limit);
    sink.spill = &WideStringSink::spill_to_wide_string;
    sink.failed = false;
    sink.overflowed = false;
    *s = 0;
    int r = format_all<wchar_t>(sink, fmt, ap);
    *sink.pos = 0;
    return sink.overflowed ? -1 : r;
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

#endif // VELA_MULTIBYTE
