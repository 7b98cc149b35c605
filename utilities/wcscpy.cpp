// Wide copies: wcscpy, wcpcpy, wcsncpy, wcpncpy, wcscat, wcsncat.
#include "utilities/string_ops.h"
#include <wchar.h>

VELA_EXPORT wchar_t *wcpcpy(wchar_t *__restrict d, const wchar_t *__restrict s)
{
    // The terminator is copied before it is tested, so d stops on it and the caller can append
    // from there.
    while ((*d = *s++))
        d++;
    return d;
}

VELA_EXPORT wchar_t *wcscpy(wchar_t *__restrict d, const wchar_t *__restrict s)
{
    wchar_t *r = d;
    while ((*d++ = *s++)) {
    }
    return r;
}

VELA_EXPORT wchar_t *wcsncpy(wchar_t *__restrict d, const wchar_t *__restrict s, size_t n)
{
    wchar_t *r = d;
    for (; n && *s; n--)
        *d++ = *s++;
    // n now counts the unused room: "ab" with n = 4 gets two zeros. A source of n or more elements
    // leaves none, so the result has no terminator.
    vela::fill_wide(d, 0, n);
    return r;
}

VELA_EXPORT wchar_t *wcpncpy(wchar_t *__restrict d, const wchar_t *__restrict s, size_t n)
{
    size_t l = vela::wide_length_max(s, n);
    vela::copy_wide(d, s, l);
    vela::fill_wide(d + l, 0, n - l);
    return d + l;
}

VELA_EXPORT wchar_t *wcscat(wchar_t *__restrict d, const wchar_t *__restrict s)
{
    wchar_t *e = d + vela::wide_length(d);
    while ((*e++ = *s++)) {
    }
    return d;
}

VELA_EXPORT wchar_t *wcsncat(wchar_t *__restrict d, const wchar_t *__restrict s, size_t n)
{
    wchar_t *e = d + vela::wide_length(d);
    // n limits what is taken from s, not the size of d, which also needs room for the terminator
    // written after the loop.
    for (; n && *s; n--)
        *e++ = *s++;
    *e = 0;
    return d;
}
