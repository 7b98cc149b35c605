// towupper, towlower, wctrans and towctrans.
//
// The case tables (generated from the Unicode simple case mappings) give
// each code point below 0x20000 a base-6 digit that picks one of up to six
// rules of its 256-code-point block: a lower-case letter with the delta to
// its upper case (kind 0), an upper-case letter with the delta to its lower
// case (kind 1), or (kind 2) a pointer to the block's exceptions, a sorted
// run of (low byte, rule) pairs.  An exception whose rule is of kind 2 is a
// title-case letter, between its upper (cp - 1) and lower (cp + 1) forms.
#include "text/unicode_tables.h"
#include "text/wide_case.h"
#include "utilities/string_ops.h"
#include <wctype.h>

namespace vela {
namespace {

constexpr wint_t kCaseLimit = 0x20000;
constexpr unsigned kBlockBytes = 86;   // 256 base-6 digits, three per byte
constexpr unsigned kIndexBytes = 512;
constexpr unsigned kMultiplier[3] = {2048, 342, 57};  // digit j: (x * m[j] >> 11) % 6
constexpr unsigned kLowerKind = 0, kUpperKind = 1;

// A rule of kind 0 or 1 applied in direction `up`: a letter changes only
// towards the other case.
inline wint_t apply(uint32_t rule, wint_t c, bool up)
{
    unsigned kind = rule & 0xFF;
    int32_t delta = (int32_t)rule >> 8;
    bool changes = up ? kind == kLowerKind : kind == kUpperKind;
    return changes ? c + (wint_t)delta : c;
}

} // namespace

wint_t fold_case(wint_t c, bool up)
{
    if (c >= kCaseLimit)
        return c;
    unsigned hi = c >> 8, lo = c & 0xFF;
    unsigned x = kCaseDigits[kIndexBytes + kCaseDigits[hi] * kBlockBytes + lo / 3];
    unsigned d = (x * kMultiplier[lo % 3] >> 11) % 6;
    uint32_t rule = kCaseRules[kCaseRuleBase[hi] + d];
    if ((rule & 0xFF) <= kUpperKind)
        return apply(rule, c, up);
    int32_t arg = (int32_t)rule >> 8;
    unsigned base = (unsigned)arg >> 8, count = arg & 0xFF;
    while (count) {
        unsigned half = count / 2, probe = base + half;
        unsigned key = kCaseExceptions[probe][0];
        if (key == lo) {
            uint32_t r = kCaseRules[kCaseExceptions[probe][1]];
            if ((r & 0xFF) <= kUpperKind)
                return apply(r, c, up);
            return up ? c - 1 : c + 1;
        }
        if (key > lo) {
            count = half;
        } else {
            base = probe + 1;
            count -= half + 1;
        }
    }
    return c;
}

} // namespace vela

constexpr uintptr_t kToUpper = 1, kToLower = 2;

VELA_EXPORT wint_t towupper(wint_t c) { return vela::fold_case(c, true); }
VELA_EXPORT wint_t towlower(wint_t c) { return vela::fold_case(c, false); }
VELA_EXPORT wint_t towupper_l(wint_t c, locale_t) { return vela::fold_case(c, true); }
VELA_EXPORT wint_t towlower_l(wint_t c, locale_t) { return vela::fold_case(c, false); }
VELA_ALIAS(towupper_l, __towupper_l);
VELA_ALIAS(towlower_l, __towlower_l);

namespace vela {
namespace {
wctrans_t lookup(const char *name)
{
    if (!compare_strings(name, "toupper"))
        return (wctrans_t)kToUpper;
    if (!compare_strings(name, "tolower"))
        return (wctrans_t)kToLower;
    return nullptr;
}
wint_t transform(wint_t c, wctrans_t t)
{
    if ((uintptr_t)t == kToUpper)
        return fold_case(c, true);
    if ((uintptr_t)t == kToLower)
        return fold_case(c, false);
    return c;
}
} // namespace
} // namespace vela

VELA_EXPORT wctrans_t wctrans(const char *name)
{
    return vela::lookup(name);
}

VELA_EXPORT wctrans_t wctrans_l(const char *name, locale_t)
{
    return vela::lookup(name);
}
VELA_ALIAS(wctrans_l, __wctrans_l);

VELA_EXPORT wint_t towctrans(wint_t c, wctrans_t t)
{
    return vela::transform(c, t);
}

VELA_EXPORT wint_t towctrans_l(wint_t c, wctrans_t t, locale_t)
{
    return vela::transform(c, t);
}
VELA_ALIAS(towctrans_l, __towctrans_l);
