// wcstol, wcstoul, wcstoll, wcstoull, wcstoimax, wcstoumax, their _l forms
// and the __wcsto*_internal names.
#include "streams/input/number_entries.h"
#include "streams/input/wide_source.h"
#include <inttypes.h>

namespace vela {
namespace {

unsigned long long text_to_integer(const wchar_t *s, wchar_t **end, int base, unsigned long long lim)
{
    return scan_wide_string(s, end, [=](File *f) { return scan_integer(f, (unsigned)base, 1, lim); });
}

} // namespace
} // namespace vela

VELA_INTEGER_ENTRIES(wcs, wchar_t)
