// strlen and strnlen.
#include "utilities/string_ops.h"
#include <string.h>

// The first word is read whole from its aligned address, with the bytes
// before the string (its most significant ones, the order being
// big-endian) forced to 0xff: a short string costs no byte loop, and the
// read stays within the aligned word that holds the string's first byte.
// The next seven words are tested one at a time with the exact zero-byte
// test, whose flags give the index at once; longer strings go on two words
// per step with the cheaper test, which only says whether a zero is there.
constexpr int kSingleWords = 7;

VELA_EXPORT size_t strlen(const char *str)
{
    using vela::zero_bytes;
    uintptr_t off = (uintptr_t)str & vela::kWordMask;
    const vela::Word *w = (const vela::Word *)(str - off);
    uint32_t highs = vela::in_register(vela::kHighs), lows = ~highs;
    uint32_t t = zero_bytes(w[0] | ~(~0u >> (off * 8)), lows);
    if (t)
        return (const char *)w + vela::first_flagged_byte(t) - str;
#pragma GCC unroll 7
    for (int i = 0; i < kSingleWords; i++)
        if ((t = zero_bytes(*++w, lows)))
            return (const char *)w + vela::first_flagged_byte(t) - str;
    // The pair lies within one 8-byte block, so it never straddles a page.
    if (((uintptr_t)++w & 4) && (t = zero_bytes(*w, lows)))
        return (const char *)w + vela::first_flagged_byte(t) - str;
    w = (const vela::Word *)((uintptr_t)w + ((uintptr_t)w & 4));
    uint32_t ones = highs >> 7, a, b;
    for (;;) {
        a = w[0], b = w[1];
        if ((((a - ones) & ~a) | ((b - ones) & ~b)) & highs)
            break;
        w += 2;
    }
    if (!(t = zero_bytes(a, lows)))
        t = zero_bytes(b, lows), w++;
    return (const char *)w + vela::first_flagged_byte(t) - str;
}

namespace vela {
VELA_INTERNAL_ALIAS(strlen, string_length);
}

VELA_EXPORT size_t strnlen(const char *s, size_t n)
{
    const char *z = vela::find_zero(s, n);
    return z ? (size_t)(z - s) : n;
}

namespace vela {
VELA_INTERNAL_ALIAS(strnlen, string_length_max);
}
