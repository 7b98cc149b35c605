// iswalpha and iswalnum: the alphabetic table generated from the Unicode
// data below 0x20000; above it the ideographs of plane 2.
#include "text/unicode_tables.h"
#include "text/wide_class.h"

namespace vela {
bool is_alpha(wint_t c)
{
    if (c < kTableLimit)
        return in_table(kAlphaTable, c);
    return c - 0x20000 < 0xFFFE;
}
} // namespace vela

VELA_EXPORT int iswalpha(wint_t c) { return vela::is_alpha(c); }
VELA_EXPORT int iswalpha_l(wint_t c, locale_t) { return vela::is_alpha(c); }
VELA_ALIAS(iswalpha_l, __iswalpha_l);
VELA_EXPORT int iswalnum(wint_t c) { return vela::is_digit(c) || vela::is_alpha(c); }
VELA_EXPORT int iswalnum_l(wint_t c, locale_t) { return vela::is_digit(c) || vela::is_alpha(c); }
VELA_ALIAS(iswalnum_l, __iswalnum_l);
