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
    for (;;) {
        uint32_t a = w[0], b = w[1];
        if (vela::has_zero(a) | vela::has_zero(b))
            break;
        w += 2;
    }
    if (!vela::has_zero(*w))
        w++;
    return (const char *)w + vela::zero_byte_index(*w) - str;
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
