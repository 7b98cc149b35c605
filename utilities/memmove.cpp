// memmove, and bcopy with its reversed arguments.
//
// Disjoint blocks, and overlapping ones with the destination below the
// source, go to memcpy, which copies forwards loading each piece before
// storing it.  A destination above the source is copied backwards:
// aligned words when both have the same alignment, otherwise aligned
// stores of words loaded from the unaligned source.
#include "utilities/string_ops.h"
#include <string.h>
#include <strings.h>

namespace vela {
namespace {
// Copies whole words backwards, into aligned destination words ending at
// dw from source words of type W (aligned or not) ending at sw; returns
// the bytes left over (fewer than 4).
template <class W>
size_t copy_words_back(Word *dw, const W *sw, size_t n)
{
    for (; n >= 16; n -= 16) {
        dw -= 4, sw -= 4;
        uint32_t a = sw[0], b = sw[1], c = sw[2], e = sw[3];
        dw[3] = e, dw[2] = c, dw[1] = b, dw[0] = a;
    }
    for (; n >= 4; n -= 4)
        *--dw = *--sw;
    return n;
}
} // namespace
} // namespace vela

VELA_EXPORT void *memmove(void *dst, const void *src, size_t n)
{
    using Byte = unsigned char;
    Byte *d = (Byte *)dst;
    const Byte *s = (const Byte *)src;
    if (d == s)
        return dst;
    // The regions are disjoint exactly when s - d - n, modulo 2^32, is at
    // most -2n.
    if ((uintptr_t)s - (uintptr_t)d - n <= -2 * n || d < s)
        return vela::copy_forward(dst, src, n);
    for (; n && !vela::word_aligned(d + n); n--)
        d[n - 1] = s[n - 1];
    auto *dw = (vela::Word *)(d + n);
    if (vela::same_alignment(d, s))
        n = vela::copy_words_back(dw, (const vela::Word *)(s + n), n);
    else
        n = vela::copy_words_back(dw, (const vela::UnalignedWord *)(s + n), n);
    for (; n; n--)
        d[n - 1] = s[n - 1];
    return dst;
}

namespace vela {
VELA_INTERNAL_ALIAS(memmove, move_memory);
}

VELA_EXPORT void bcopy(const void *s, void *d, size_t n)
{
    vela::move_memory(d, s, n);
}
