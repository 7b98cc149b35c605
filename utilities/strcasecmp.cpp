// Case-insensitive comparisons: ASCII letters fold to lower case, in every
// locale, so the _l forms ignore their locale argument.
#include "utilities/string_ops.h"
#include <strings.h>

namespace vela {
namespace {
inline int fold(unsigned char c) { return (unsigned)(c - 'A') < 26 ? c | 32 : c; }
} // namespace
} // namespace vela

VELA_EXPORT int strncasecmp(const char *x, const char *y, size_t n)
{
    auto *a = (const unsigned char *)x;
    auto *b = (const unsigned char *)y;
    if (!n)
        return 0;
    for (; --n && *a && (*a == *b || vela::fold(*a) == vela::fold(*b)); a++, b++) {
    }
    return vela::fold(*a) - vela::fold(*b);
}

namespace vela {
VELA_INTERNAL_ALIAS(strncasecmp, compare_strings_nocase_max);
}

VELA_EXPORT int strcasecmp(const char *a, const char *b)
{
    return vela::compare_strings_nocase_max(a, b, (size_t)-1);
}

VELA_EXPORT int strcasecmp_l(const char *a, const char *b, locale_t)
{
    return vela::compare_strings_nocase_max(a, b, (size_t)-1);
}
VELA_ALIAS(strcasecmp_l, __strcasecmp_l);

VELA_EXPORT int strncasecmp_l(const char *a, const char *b, size_t n, locale_t)
{
    return vela::compare_strings_nocase_max(a, b, n);
}
VELA_ALIAS(strncasecmp_l, __strncasecmp_l);
