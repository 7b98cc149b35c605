// memchr and rawmemchr, a word at a time once the pointer is aligned.
#include "utilities/string_ops.h"
#include <string.h>

// The block is read in whole aligned words, from the one that holds its
// first byte (the flags of the bytes before it are cleared) to the one that
// holds its last: no byte loops, and no read leaves those words, so none
// crosses into a page the block does not touch.  The loop takes two words
// of one 8-byte block per step with the cheap zero-byte test; the exact one, whose flags give
// the index, runs once.  Looking for a zero needs no exclusive-or.
namespace vela {
namespace {

template <bool kZero>
inline const unsigned char *scan_block(const unsigned char *s, int c, size_t n)
{
    uintptr_t off = (uintptr_t)s & kWordMask;
    const Word *w0 = (const Word *)(s - off), *w = w0;
    // The index of the last byte counted from w0; a count that runs past
    // the end of the address space (memchr(s, c, SIZE_MAX) finds a byte
    // known to be there) stops at its last byte.
    size_t room = ~(uintptr_t)w0;
    size_t last = n - 1 > room - off ? room : n - 1 + off;
    uint32_t k = kZero ? 0 : splat(c);
    uint32_t highs = in_register(kHighs), lows = ~highs, ones = highs >> 7;
    uint32_t t = zero_bytes(*w ^ k, lows) & (~0u >> (off * 8));
    if (!t) {
        // A pair is read only within one 8-byte block: a program may pass
        // a count beyond the byte it knows is there, and the next word
        // may lie in a page it cannot read.
        size_t words = last >> 2;  // after the first
        if (words && ((uintptr_t)w & 4) == 0) {
            t = zero_bytes(*++w ^ k, lows);
            words--;
        }
        size_t pairs = words >> 1;
        for (; !t && pairs; pairs--) {
            uint32_t a = w[1] ^ k, b = w[2] ^ k;
            if ((((a - ones) & ~a) | ((b - ones) & ~b)) & highs) {
                if (!(t = zero_bytes(a, lows)))
                    t = zero_bytes(b, lows), w++;
                w++;
                break;
            }
            w += 2;
        }
        if (!t && (words & 1))
            t = zero_bytes(*++w ^ k, lows);
        if (!t)
            return nullptr;
    }
    auto *p = (const unsigned char *)w + first_flagged_byte(t);
    return (size_t)(p - (const unsigned char *)w0) <= last ? p : nullptr;
}

} // namespace

const char *find_zero(const void *s, size_t n)
{
    return n ? (const char *)scan_block<true>((const unsigned char *)s, 0, n) : nullptr;
}

} // namespace vela

VELA_EXPORT void *memchr(const void *src, int c, size_t n)
{
    if (!n)
        return nullptr;
    if (!(unsigned char)c)
        return (void *)vela::find_zero(src, n);
    return (void *)vela::scan_block<false>((const unsigned char *)src, c, n);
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
