// strchrnul, strchr and index.
#include "utilities/string_ops.h"
#include <string.h>
#include <strings.h>

// Each word is tested for a zero byte and for a byte equal to c at once.
VELA_EXPORT char *strchrnul(const char *str, int c)
{
    unsigned char b = (unsigned char)c;
    if (!b)
        return (char *)str + vela::string_length(str);
    auto *s = (const unsigned char *)str;
    for (; !vela::word_aligned(s); s++)
        if (!*s || *s == b)
            return (char *)s;
    uint32_t k = vela::splat(b);
    uint32_t ones = vela::in_register(vela::kOnes), highs = vela::in_register(vela::kHighs);
    auto *w = (const vela::Word *)s;
    for (uint32_t x = *w, y = x ^ k; !((((x - ones) & ~x) | ((y - ones) & ~y)) & highs); x = *++w, y = x ^ k) {
    }
    for (s = (const unsigned char *)w; *s && *s != b; s++) {
    }
    return (char *)s;
}

namespace vela {
VELA_INTERNAL_ALIAS(strchrnul, find_char_or_end);
}

VELA_EXPORT char *strchr(const char *s, int c)
{
    char *p = vela::find_char_or_end(s, c);
    return *(unsigned char *)p == (unsigned char)c ? p : nullptr;
}

VELA_EXPORT char *index(const char *s, int c)
{
    char *p = vela::find_char_or_end(s, c);
    return *(unsigned char *)p == (unsigned char)c ? p : nullptr;
}
