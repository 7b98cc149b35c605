// Case-insensitive wide comparisons: they return the difference of the
// elements folded to lower case.
#include "text/wide_case.h"
#include <wchar.h>

namespace vela {
namespace {
// Compares at most n elements; n of 0 gives 0 without reading either string.
int compare_nocase(const wchar_t *a, const wchar_t *b, size_t n)
{
    for (; n; n--, a++, b++) {
        wint_t x = vela::fold_case((wint_t)*a, false), y = vela::fold_case((wint_t)*b, false);
        // Checking a alone for the end is enough: if b ends first, x and y already differ. L"a"
        // against L"AB" stops at the second element with 0 - 98, which the cast turns into -98.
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
    // The largest count stands for no limit, so a difference or the terminator ends the loop.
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
