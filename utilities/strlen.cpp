// strlen and strnlen.
#include "utilities/string_ops.h"
#include <string.h>

VELA_EXPORT size_t strlen(const char *str)
{
    const char *s = str;
    for (; !vela::word_aligned(s); s++)
        if (!*s)
            return s - str;
    const vela::Word *w = (const vela::Word *)s;
    // Two words per step, one test of both; the pair lies within one
    // 8-byte block, so it never straddles a page.
    if ((uintptr_t)w & 4) {
        if (vela::has_zero(*w))
            return (const char *)w + vela::zero_byte_index(*w) - str;
        w++;
    }
    uint32_t ones = vela::in_register(vela::kOnes), highs = vela::in_register(vela::kHighs);
    uint32_t a, b;
    for (;;) {
        a = w[0], b = w[1];
        if ((((a - ones) & ~a) | ((b - ones) & ~b)) & highs)
            break;
        w += 2;
    }
    unsigned i = vela::zero_byte_index(a);
    if (i == 4)
        i += vela::zero_byte_index(b);
    return (const char *)w + i - str;
}

namespace vela {
VELA_INTERNAL_ALIAS(strlen, string_length);
}

VELA_EXPORT size_t strnlen(const char *s, size_t n)
{
    const char *z = (const char *)vela::find_byte(s, 0, n);
    return z ? (size_t)(z - s) : n;
}

namespace vela {
VELA_INTERNAL_ALIAS(strnlen, string_length_max);
}
