// iswlower and iswupper: a character is lower case when towupper changes
// it, upper case when towlower does.
#include "text/wide_case.h"

VELA_EXPORT int iswlower(wint_t c) { return vela::fold_case(c, true) != c; }
VELA_EXPORT int iswlower_l(wint_t c, locale_t) { return vela::fold_case(c, true) != c; }
VELA_ALIAS(iswlower_l, __iswlower_l);
VELA_EXPORT int iswupper(wint_t c) { return vela::fold_case(c, false) != c; }
VELA_EXPORT int iswupper_l(wint_t c, locale_t) { return vela::fold_case(c, false) != c; }
VELA_ALIAS(iswupper_l, __iswupper_l);
