// wcstof, wcstod, wcstold, their _l forms and the __wcsto*_internal names.
#include "streams/input/number_entries.h"
#include "streams/input/wide_source.h"

namespace vela {
namespace {

double text_to_float(const wchar_t *s, wchar_t **end, int format)
{
    WideSource ws;
    const wchar_t *t = make_wide_source(&ws, s);
    double y = scan_float(&ws.f, format, 1);
    if (end) {
        long long n = scan_consumed(&ws.f);
        *end = (wchar_t *)(n ? t + n : s);
    }
    return y;
}

} // namespace
} // namespace vela

VELA_FLOAT_ENTRIES(wcs, wchar_t)
