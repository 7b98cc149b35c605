// Plain byte loops standing in for the string primitives until the real
// ones land.  The compiler emits calls to the first four for copies and
// clears of objects.
#include "runtime/base.h"

VELA_EXPORT void *memcpy(void *d, const void *s, size_t n)
{
    auto *a = (unsigned char *)d;
    auto *b = (const unsigned char *)s;
    while (n--)
        *a++ = *b++;
    return d;
}

VELA_EXPORT void *memmove(void *d, const void *s, size_t n)
{
    auto *a = (unsigned char *)d;
    auto *b = (const unsigned char *)s;
    if (a < b)
        while (n--)
            *a++ = *b++;
    else
        while (n--)
            a[n] = b[n];
    return d;
}

VELA_EXPORT void *memset(void *d, int c, size_t n)
{
    auto *a = (unsigned char *)d;
    while (n--)
        *a++ = (unsigned char)c;
    return d;
}

VELA_EXPORT int memcmp(const void *x, const void *y, size_t n)
{
    auto *a = (const unsigned char *)x;
    auto *b = (const unsigned char *)y;
    for (; n; n--, a++, b++)
        if (*a != *b)
            return *a - *b;
    return 0;
}

VELA_EXPORT size_t strlen(const char *s)
{
    const char *p = s;
    while (*p)
        p++;
    return p - s;
}

VELA_EXPORT int strcmp(const char *a, const char *b)
{
    for (; *a && *a == *b; a++, b++) {
    }
    return (unsigned char)*a - (unsigned char)*b;
}
