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
    auto *w = (const vela::Word *)s;
    for (uint32_t x = *w; !(vela::has_zero(x) | vela::has_zero(x ^ k)); x = *++w) {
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
