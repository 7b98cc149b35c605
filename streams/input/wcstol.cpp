// wcstol, wcstoul, wcstoll, wcstoull, wcstoimax, wcstoumax, their _l forms
// and the __wcsto*_internal names.
#include "streams/input/number_entries.h"
#include "streams/input/wide_source.h"
#include <inttypes.h>

namespace vela {
namespace {

unsigned long long text_to_integer(const wchar_t *s, wchar_t **end, int base, unsigned long long lim)
{
    WideSource ws;
    const wchar_t *t = make_wide_source(&ws, s);
    unsigned long long y = scan_integer(&ws.f, (unsigned)base, 1, lim);
    if (end) {
        long long n = scan_consumed(&ws.f);
        *end = (wchar_t *)(n ? t + n : s);
    }
    return y;
}

} // namespace
} // namespace vela

VELA_INTEGER_ENTRIES(wcs, wchar_t)
