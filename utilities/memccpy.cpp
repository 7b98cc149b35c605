// memccpy: copies up to and including the first byte equal to c.
#include "utilities/string_ops.h"
#include <string.h>

// Copies bytes up to a word boundary, then whole words without c, then bytes again, giving the
// address after the copied match or null.
VELA_EXPORT void *memccpy(void *__restrict dst, const void *__restrict src, int c, size_t n)
{
    auto *d = (unsigned char *)dst;
    auto *s = (const unsigned char *)src;
    unsigned char b = (unsigned char)c;
    if (vela::same_alignment(d, s)) {
        for (; n && !vela::word_aligned(s); n--, s++, d++)
            if ((*d = *s) == b)
                return d + 1;
        if (n >= 4) {
            uint32_t k = vela::splat(b);
            auto *sw = (const vela::Word *)s;
            auto *dw = (vela::Word *)d;
            // The XOR turns bytes equal to b into zero; such a word stays uncopied here, so
            // nothing past the match is written.
            for (; n >= 4 && !vela::has_zero(*sw ^ k); n -= 4)
                *dw++ = *sw++;
            s = (const unsigned char *)sw;
            d = (unsigned char *)dw;
        }
    }
    // Also does the entire copy when the alignments differ.
    for (; n; n--, s++, d++)
        if ((*d = *s) == b)
            return d + 1;
    return nullptr;
}
