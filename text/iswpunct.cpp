// iswpunct: punctuation and symbols, from a table generated from the
// Unicode data; nothing at 0x20000 or above.
#include "text/unicode_tables.h"
#include "text/wide_class.h"

namespace vela {
bool is_punct(wint_t c)
{
    return c < kTableLimit && in_table(kPunctTable, c);
}
} // namespace vela

VELA_EXPORT int iswpunct(wint_t c) { return vela::is_punct(c); }
VELA_EXPORT int iswpunct_l(wint_t c, locale_t) { return vela::is_punct(c); }
VELA_ALIAS(iswpunct_l, __iswpunct_l);
