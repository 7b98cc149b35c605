// wcstof, wcstod, wcstold, their _l forms and the __wcsto*_internal names.
#include "streams/input/number_entries.h"
#include "streams/input/wide_source.h"

namespace vela {
namespace {

double text_to_float(const wchar_t *s, wchar_t **end, int format)
{
    return scan_wide_string(s, end, [=](File *f) { return scan_float(f, format, 1); });
}

} // namespace
} // namespace vela

VELA_FLOAT_ENTRIES(wcs, wchar_t)
