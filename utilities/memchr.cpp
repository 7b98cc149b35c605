// memchr and rawmemchr, a word at a time once the pointer is aligned.
#include "utilities/string_ops.h"
#include <string.h>

// The block is read in whole aligned words, from the one that holds its
// first byte (the flags of the bytes before it are cleared) to the one that
// holds its last: no byte loops, and no read leaves those words, so none
// crosses into a page the block does not touch.  The loop runs the cheap
// zero-byte test; the exact one, whose flags give the index, runs once.
VELA_EXPORT void *memchr(const void *src, int c, size_t n)
{
    using namespace vela;
    if (!n)
        return nullptr;
    auto *s = (const unsigned char *)src;
    uintptr_t off = (uintptr_t)s & kWordMask;
    const Word *w0 = (const Word *)(s - off), *w = w0;
    // The index of the last byte counted from w0; a count that runs past
    // the end of the address space (memchr(s, c, SIZE_MAX) finds a byte
    // known to be there) stops at its last byte.
    size_t room = ~(uintptr_t)w0;
    size_t last = n - 1 > room - off ? room : n - 1 + off;
    uint32_t k = splat(c);
    uint32_t highs = in_register(kHighs), lows = ~highs, ones = highs >> 7;
    uint32_t t = zero_bytes(*w ^ k, lows) & (~0u >> (off * 8));
    if (!t) {
        for (size_t words = last >> 2; words; words--) {
            uint32_t x = *++w ^ k;
            if (has_zero(x, ones, highs)) {
                t = zero_bytes(x, lows);
                break;
            }
        }
        if (!t)
            return nullptr;
    }
    auto *p = (const unsigned char *)w + first_flagged_byte(t);
    return (size_t)(p - (const unsigned char *)w0) <= last ? (void *)p : nullptr;
}

namespace vela {
VELA_INTERNAL_ALIAS(memchr, find_byte);
}

// The caller promises the byte is there: no count.
VELA_EXPORT void *rawmemchr(const void *src, int c)
{
    auto *s = (const unsigned char *)src;
    unsigned char b = (unsigned char)c;
    for (; !vela::word_aligned(s); s++)
        if (*s == b)
            return (void *)s;
    uint32_t k = vela::splat(b);
    const vela::Word *w = (const vela::Word *)s;
    while (!vela::has_zero(*w ^ k))
        w++;
    for (s = (const unsigned char *)w; *s != b; s++) {
    }
    return (void *)s;
}
