// The wide character classes given by fixed ranges, and wctype/iswctype,
// which name every class.  All are the same in every locale.
#include "text/wide_case.h"
#include "text/wide_class.h"
#include "utilities/string_ops.h"

namespace vela {

bool is_print(wint_t c)
{
    if (c < 0xFF)
        return ((c + 1) & 0x7F) > 0x20;  // not 0x00-0x1F, 0x7F-0x9F
    if (c < 0x2028 || c - 0x202A < 0xD800 - 0x202A || c - 0xE000 < 0xFFF9 - 0xE000)
        return true;
    // From 0xFFFC on, all of Unicode but the last two code points of each
    // plane.
    return c - 0xFFFC <= 0x10FFFF - 0xFFFC && (c & 0xFFFE) != 0xFFFE;
}

// 0x20, 0x09-0x0D, 0x85, 0x2000-0x2006, 0x2008-0x200A, 0x2028, 0x2029,
// 0x205F, 0x3000: not the no-break spaces 0xA0, 0x2007, 0x202F.
bool is_space(wint_t c)
{
    if (c < 0x100)
        return c == ' ' || c - '\t' < 5 || c == 0x85;
    return c - 0x2000 < 7 || c - 0x2008 < 3 || c - 0x2028 < 2 || c == 0x205F || c == 0x3000;
}

namespace {

bool blank(wint_t c) { return c == ' ' || c == '\t'; }
bool cntrl(wint_t c) { return c < 0x20 || c - 0x7F < 0x21 || c - 0x2028 < 2 || c - 0xFFF9 < 3; }
bool digit(wint_t c) { return is_digit(c); }
bool graph(wint_t c) { return is_print(c) && !is_space(c); }
bool print(wint_t c) { return is_print(c); }
bool space(wint_t c) { return is_space(c); }
bool xdigit(wint_t c) { return is_digit(c) || (c | 32) - 'a' < 6; }

// wctype() numbers the classes in this order, from 1.
constexpr char kNames[] = "alnum\0alpha\0blank\0cntrl\0digit\0graph\0"
                          "lower\0print\0punct\0space\0upper\0xdigit\0";
constexpr unsigned kClasses = 12;

wctype_t lookup(const char *name)
{
    const char *p = kNames;
    for (unsigned i = 1; i <= kClasses; i++) {
        if (!compare_strings(p, name))
            return i;
        p += string_length(p) + 1;
    }
    return 0;
}

bool in_class(wint_t c, wctype_t t)
{
    switch (t) {
    case 1: return is_digit(c) || is_alpha(c);
    case 2: return is_alpha(c);
    case 3: return blank(c);
    case 4: return cntrl(c);
    case 5: return is_digit(c);
    case 6: return graph(c);
    case 7: return fold_case(c, true) != c;
    case 8: return is_print(c);
    case 9: return is_punct(c);
    case 10: return is_space(c);
    case 11: return fold_case(c, false) != c;
    case 12: return xdigit(c);
    }
    return false;
}

} // namespace
} // namespace vela

#define VELA_WIDE_CLASS(name)                                                         \
    VELA_EXPORT int isw##name(wint_t c) { return vela::name(c); }                     \
    VELA_EXPORT int isw##name##_l(wint_t c, locale_t) { return vela::name(c); }       \
    VELA_ALIAS(isw##name##_l, __isw##name##_l);

VELA_WIDE_CLASS(blank)
VELA_WIDE_CLASS(cntrl)
VELA_WIDE_CLASS(digit)
VELA_WIDE_CLASS(graph)
VELA_WIDE_CLASS(print)
VELA_WIDE_CLASS(space)
VELA_WIDE_CLASS(xdigit)

VELA_EXPORT wctype_t wctype(const char *name) { return vela::lookup(name); }
VELA_EXPORT wctype_t wctype_l(const char *name, locale_t) { return vela::lookup(name); }
VELA_ALIAS(wctype_l, __wctype_l);
VELA_EXPORT int iswctype(wint_t c, wctype_t t) { return vela::in_class(c, t); }
VELA_EXPORT int iswctype_l(wint_t c, wctype_t t, locale_t) { return vela::in_class(c, t); }
VELA_ALIAS(iswctype_l, __iswctype_l);
