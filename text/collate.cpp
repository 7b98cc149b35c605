// Collation is the same in every locale: byte order, and for wide strings
// the order of the character values.
#include "runtime/base.h"
#include <locale.h>
#include <string.h>
#include <wchar.h>

namespace {

int byte_compare(const char *a, const char *b)
{
    while (*a && *a == *b)
        a++, b++;
    return (unsigned char)*a - (unsigned char)*b;
}

int wide_compare(const wchar_t *a, const wchar_t *b)
{
    while (*a && *a == *b)
        a++, b++;
    return *a < *b ? -1 : *a > *b;
}

// The whole string with its terminator when it fits, else nothing.
size_t transform(char *d, const char *s, size_t n)
{
    size_t l = 0;
    while (s[l])
        l++;
    if (n > l)
        __builtin_memcpy(d, s, l + 1);
    return l;
}

// The whole string when it fits, else as much as fits and a terminator.
size_t wide_transform(wchar_t *d, const wchar_t *s, size_t n)
{
    size_t l = 0;
    while (s[l])
        l++;
    if (n > l) {
        __builtin_memcpy(d, s, (l + 1) * sizeof *s);
    } else if (n) {
        __builtin_memcpy(d, s, (n - 1) * sizeof *s);
        d[n - 1] = 0;
    }
    return l;
}

} // namespace

VELA_EXPORT int strcoll(const char *a, const char *b) { return byte_compare(a, b); }
VELA_EXPORT int strcoll_l(const char *a, const char *b, locale_t) { return byte_compare(a, b); }
VELA_ALIAS(strcoll_l, __strcoll_l);
VELA_EXPORT size_t strxfrm(char *d, const char *s, size_t n) { return transform(d, s, n); }
VELA_EXPORT size_t strxfrm_l(char *d, const char *s, size_t n, locale_t) { return transform(d, s, n); }
VELA_ALIAS(strxfrm_l, __strxfrm_l);
VELA_EXPORT int wcscoll(const wchar_t *a, const wchar_t *b) { return wide_compare(a, b); }
VELA_EXPORT int wcscoll_l(const wchar_t *a, const wchar_t *b, locale_t) { return wide_compare(a, b); }
VELA_ALIAS(wcscoll_l, __wcscoll_l);
VELA_EXPORT size_t wcsxfrm(wchar_t *d, const wchar_t *s, size_t n) { return wide_transform(d, s, n); }
VELA_EXPORT size_t wcsxfrm_l(wchar_t *d, const wchar_t *s, size_t n, locale_t) { return wide_transform(d, s, n); }
VELA_ALIAS(wcsxfrm_l, __wcsxfrm_l);
