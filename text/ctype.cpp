// Narrow character classes: plain ASCII in every locale.  The argument is
// taken as an unsigned value, so EOF and every byte 0x80 or above belong to
// no class; the _l forms ignore their locale.
#include "runtime/base.h"
#include <ctype.h>

namespace vela {
namespace {
inline unsigned u(int c) { return (unsigned)c; }
inline bool alpha(int c) { return (u(c) | 32) - 'a' < 26; }
inline bool digit(int c) { return u(c) - '0' < 10; }
inline bool lower(int c) { return u(c) - 'a' < 26; }
inline bool upper(int c) { return u(c) - 'A' < 26; }
inline bool alnum(int c) { return alpha(c) || digit(c); }
inline bool xdigit(int c) { return digit(c) || (u(c) | 32) - 'a' < 6; }
inline bool space(int c) { return c == ' ' || u(c) - '\t' < 5; }
inline bool blank(int c) { return c == ' ' || c == '\t'; }
inline bool cntrl(int c) { return u(c) < 32 || c == 127; }
inline bool print(int c) { return u(c) - 32 < 95; }
inline bool graph(int c) { return u(c) - 33 < 94; }
inline bool punct(int c) { return graph(c) && !alnum(c); }
inline int to_lower(int c) { return upper(c) ? c | 32 : c; }
inline int to_upper(int c) { return lower(c) ? c & 0x5F : c; }
} // namespace
} // namespace vela

// Each class gives isX, isX_l and __isX_l.
#define VELA_CLASS(name)                                                           \
    VELA_EXPORT int is##name(int c) { return vela::name(c); }                      \
    VELA_EXPORT int is##name##_l(int c, locale_t) { return vela::name(c); }        \
    VELA_ALIAS(is##name##_l, __is##name##_l);

VELA_CLASS(alnum)
VELA_CLASS(alpha)
VELA_CLASS(blank)
VELA_CLASS(cntrl)
VELA_CLASS(digit)
VELA_CLASS(graph)
VELA_CLASS(lower)
VELA_CLASS(print)
VELA_CLASS(punct)
VELA_CLASS(space)
VELA_CLASS(upper)
VELA_CLASS(xdigit)

VELA_EXPORT int isascii(int c) { return (unsigned)c < 128; }
VELA_EXPORT int toascii(int c) { return c & 0x7F; }
VELA_EXPORT int tolower(int c) { return vela::to_lower(c); }
VELA_EXPORT int toupper(int c) { return vela::to_upper(c); }
VELA_EXPORT int tolower_l(int c, locale_t) { return vela::to_lower(c); }
VELA_EXPORT int toupper_l(int c, locale_t) { return vela::to_upper(c); }
VELA_ALIAS(tolower_l, __tolower_l);
VELA_ALIAS(toupper_l, __toupper_l);
