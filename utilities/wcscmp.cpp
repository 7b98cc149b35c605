// Wide comparisons.  wcscmp, wcsncmp and wmemcmp compare elements as
// signed 32-bit values and return -1, 0 or 1; the case-insensitive ones
// return the difference of the folded elements.
#include "text/wide_case.h"
#include "utilities/string_ops.h"
#include <wchar.h>

namespace vela {
namespace {
inline int order(wchar_t a, wchar_t b) { return a < b ? -1 : a > b; }
} // namespace
} // namespace vela

VELA_EXPORT int wcscmp(const wchar_t *a, const wchar_t *b)
{
    for (; *a == *b && *a; a++, b++) {
    }
    return vela::order(*a, *b);
}

VELA_EXPORT int wcsncmp(const wchar_t *a, const wchar_t *b, size_t n)
{
    for (; n && *a == *b && *a; n--, a++, b++) {
    }
    return n ? vela::order(*a, *b) : 0;
}

VELA_EXPORT int wmemcmp(const wchar_t *a, const wchar_t *b, size_t n)
{
    for (; n && *a == *b; n--, a++, b++) {
    }
    return n ? vela::order(*a, *b) : 0;
}

namespace vela {
namespace {
int compare_nocase(const wchar_t *a, const wchar_t *b, size_t n)
{
    for (; n; n--, a++, b++) {
        wint_t x = vela::fold_case((wint_t)*a, false), y = vela::fold_case((wint_t)*b, false);
        if (x != y || !*a)
            return (int)(x - y);
    }
    return 0;
}
} // namespace
} // namespace vela

VELA_EXPORT int wcsncasecmp(const wchar_t *a, const wchar_t *b, size_t n)
{
    return vela::compare_nocase(a, b, n);
}

VELA_EXPORT int wcscasecmp(const wchar_t *a, const wchar_t *b)
{
    return vela::compare_nocase(a, b, (size_t)-1);
}

VELA_EXPORT int wcsncasecmp_l(const wchar_t *a, const wchar_t *b, size_t n, locale_t)
{
    return vela::compare_nocase(a, b, n);
}

VELA_EXPORT int wcscasecmp_l(const wchar_t *a, const wchar_t *b, locale_t)
{
    return vela::compare_nocase(a, b, (size_t)-1);
}
