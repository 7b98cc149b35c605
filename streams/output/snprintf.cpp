// snprintf, vsnprintf, sprintf, vsprintf: formatted output to a string.
//
// The engine writes into the destination itself; once it is full the
// rest is only counted.  No stream record is involved.
#include "streams/output/engine.h"
#include "streams/output/printf.h"
#include <limits.h>

namespace vela {
namespace {

void spill_to_string(Sink<char> &k, const char *s, size_t n)
{
    size_t room = (size_t)(k.end - k.pos);
    for (size_t i = 0; i < room && i < n; i++)
        k.pos[i] = s[i];
    k.pos = k.end;
}

} // namespace

int string_printf(char *s, size_t n, const char *fmt, va_list ap)
{
    char dummy;
    Sink<char> sink;
    sink.spill = &spill_to_string;
    sink.failed = false;
    if (n == 0) {
        sink.pos = sink.end = &dummy;
    } else {
        // Room for n - 1 characters, without wrapping around the address space.
        size_t room = n - 1, limit = UINTPTR_MAX - (uintptr_t)s;
        sink.pos = s;
        sink.end = s + (room < limit ? room : limit);
        *s = 0;
    }
    int r = format_all<char>(sink, fmt, ap);
    if (n)
        *sink.pos = 0;
    return r;
}

} // namespace vela

VELA_EXPORT int vsnprintf(char *s, size_t n, const char *fmt, va_list ap)
{
    return vela::string_printf(s, n, fmt, ap);
}

VELA_EXPORT int snprintf(char *s, size_t n, const char *fmt, ...)
{
    va_list ap;
    va_start(ap, fmt);
    int r = vela::string_printf(s, n, fmt, ap);
    va_end(ap);
    return r;
}

VELA_EXPORT int vsprintf(char *s, const char *fmt, va_list ap)
{
    return vela::string_printf(s, INT_MAX, fmt, ap);
}

VELA_EXPORT int sprintf(char *s, const char *fmt, ...)
{
    va_list ap;
    va_start(ap, fmt);
    int r = vela::string_printf(s, INT_MAX, fmt, ap);
    va_end(ap);
    return r;
}
