// wcsspn, wcscspn and wcspbrk: each element is looked up in the set.
#include "utilities/string_ops.h"
#include <wchar.h>

VELA_EXPORT size_t wcsspn(const wchar_t *s, const wchar_t *set)
{
    const wchar_t *p = s;
    // The test of *p must come first: find_wide would find 0 as the set's own terminator, and the
    // walk would run past the end of s.
    while (*p && vela::find_wide(set, *p))
        p++;
    return p - s;
}

namespace vela {
VELA_INTERNAL_ALIAS(wcsspn, wide_span_of);
}

VELA_EXPORT size_t wcscspn(const wchar_t *s, const wchar_t *set)
{
    if (!set[0])
        return vela::wide_length(s);
    if (!set[1]) {
        const wchar_t *p = vela::find_wide(s, set[0]);
        return p ? (size_t)(p - s) : vela::wide_length(s);
    }
    const wchar_t *p = s;
    while (*p && !vela::find_wide(set, *p))
        p++;
    return p - s;
}

namespace vela {
VELA_INTERNAL_ALIAS(wcscspn, wide_span_not_of);
}

VELA_EXPORT wchar_t *wcspbrk(const wchar_t *s, const wchar_t *set)
{
    s += vela::wide_span_not_of(s, set);
    return *s ? (wchar_t *)s : nullptr;
}

VELA_EXPORT wchar_t *wcstok(wchar_t *__restrict s, const wchar_t *__restrict set, wchar_t **__restrict save)
{
    // A null s resumes from *save, which is null once the string is used up.
    if (!s && !(s = *save))
        return nullptr;
    s += vela::wide_span_of(s, set);
    if (!*s) {
        *save = nullptr;
        return nullptr;
    }
    wchar_t *e = s + vela::wide_span_not_of(s, set);
    // With "a,b" and the set ",", the comma becomes 0 and *save points at "b"; the next call
    // returns "b" and sets *save to null.
    if (*e)
        *e++ = 0, *save = e;
    else
        *save = nullptr;
    return s;
}
