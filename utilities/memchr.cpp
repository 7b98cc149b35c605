// memchr and rawmemchr, a word at a time once the pointer is aligned.
#include "utilities/string_ops.h"
#include <string.h>

VELA_EXPORT void *memchr(const void *src, int c, size_t n)
{
    auto *s = (const unsigned char *)src;
    unsigned char b = (unsigned char)c;
    for (; n && !vela::word_aligned(s); n--, s++)
        if (*s == b)
            return (void *)s;
    if (n >= 4 && *s != b) {
        uint32_t k = vela::splat(b);
        uint32_t ones = vela::in_register(vela::kOnes), highs = vela::in_register(vela::kHighs);
        const vela::Word *w = (const vela::Word *)s;
        for (; n >= 4 && !vela::has_zero(*w ^ k, ones, highs); n -= 4)
            w++;
        s = (const unsigned char *)w;
    }
    for (; n; n--, s++)
        if (*s == b)
            return (void *)s;
    return nullptr;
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
