// swab: swaps the bytes of each pair; an odd last byte is not copied.
#include "utilities/string_ops.h"
#include <string.h>

VELA_EXPORT void swab(const void *__restrict src, void *__restrict dst, ptrdiff_t n)
{
    auto *s = (const unsigned char *)src;
    auto *d = (unsigned char *)dst;
    for (; n >= 2; n -= 2, s += 2, d += 2) {
        unsigned char t = s[0];
        d[0] = s[1];
        d[1] = t;
    }
}
