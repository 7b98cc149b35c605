// memmove, and bcopy with its reversed arguments.
#include "utilities/string_ops.h"
#include <string.h>
#include <strings.h>

VELA_EXPORT void *memmove(void *dst, const void *src, size_t n)
{
    using Byte = unsigned char;
    Byte *d = (Byte *)dst;
    const Byte *s = (const Byte *)src;
    if (d == s)
        return dst;
    // The regions are disjoint exactly when s - d - n, modulo 2^32, is at
    // most -2n: then the plain copy does.
    if ((uintptr_t)s - (uintptr_t)d - n <= -2 * n)
        return vela::copy_memory(dst, src, n);
    bool words = vela::same_alignment(d, s);
    if (d < s) {
        if (words) {
            for (; n && !vela::word_aligned(d); n--)
                *d++ = *s++;
            // s - d >= 4 here, so each word is read before it is overwritten.
            for (; n >= 4; n -= 4, d += 4, s += 4)
                *(vela::Word *)d = *(const vela::Word *)s;
        }
        for (; n; n--)
            *d++ = *s++;
    } else {
        if (words) {
            for (; n && !vela::word_aligned(d + n); n--)
                d[n - 1] = s[n - 1];
            for (; n >= 4; n -= 4)
                *(vela::Word *)(d + n - 4) = *(const vela::Word *)(s + n - 4);
        }
        for (; n; n--)
            d[n - 1] = s[n - 1];
    }
    return dst;
}

namespace vela {
VELA_INTERNAL_ALIAS(memmove, move_memory);
}

VELA_EXPORT void bcopy(const void *s, void *d, size_t n)
{
    vela::move_memory(d, s, n);
}
