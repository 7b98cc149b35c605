// wcslen, wcsnlen, wmemchr, wcschr and wcsrchr.
#include "utilities/string_ops.h"
#include <wchar.h>

VELA_EXPORT size_t wcslen(const wchar_t *s)
{
    const wchar_t *p = s;
    while (*p)
        p++;
    return p - s;
}

namespace vela {
VELA_INTERNAL_ALIAS(wcslen, wide_length);
}

VELA_EXPORT wchar_t *wmemchr(const wchar_t *s, wchar_t c, size_t n)
{
    for (; n; n--, s++)
        if (*s == c)
            return (wchar_t *)s;
    return nullptr;
}

namespace vela {
VELA_INTERNAL_ALIAS(wmemchr, find_wide_in);
}

VELA_EXPORT size_t wcsnlen(const wchar_t *s, size_t n)
{
    // The search stops at n elements, so s needs no terminator within them; a null result then
    // means the length is n.
    const wchar_t *z = vela::find_wide_in(s, 0, n);
    return z ? (size_t)(z - s) : n;
}

namespace vela {
VELA_INTERNAL_ALIAS(wcsnlen, wide_length_max);
}

// c = 0 finds the terminator.
VELA_EXPORT wchar_t *wcschr(const wchar_t *s, wchar_t c)
{
    // The match is tested before the end, which is why a search for 0 succeeds instead of
    // returning null.
    for (; *s != c; s++)
        if (!*s)
            return nullptr;
    return (wchar_t *)s;
}

namespace vela {
VELA_INTERNAL_ALIAS(wcschr, find_wide);
}

VELA_EXPORT wchar_t *wcsrchr(const wchar_t *s, wchar_t c)
{
    // Starting on the terminator lets c = 0 match at once. Going backwards, the first match is the
    // last occurrence, and the check against s comes before the decrement, so p never moves below
    // the string.
    const wchar_t *p = s + vela::wide_length(s);
    for (; *p != c; p--)
        if (p == s)
            return nullptr;
    return (wchar_t *)p;
}
