// strchrnul, strchr and index.
#include "utilities/string_ops.h"
#include <string.h>
#include <strings.h>

namespace vela {
namespace {

// The first byte equal to c or the terminator.  Each word is tested for a
// zero byte and for a byte equal to c at once.
inline char *scan(const char *str, int c)
{
    unsigned char b = (unsigned char)c;
    if (!b)
        return (char *)str + string_length(str);
    auto *s = (const unsigned char *)str;
    for (; !word_aligned(s); s++)
        if (!*s || *s == b)
            return (char *)s;
    uint32_t k = splat(b);
    uint32_t ones = in_register(kOnes), highs = in_register(kHighs);
    auto *w = (const Word *)s;
    for (uint32_t x = *w, y = x ^ k; !((((x - ones) & ~x) | ((y - ones) & ~y)) & highs); x = *++w, y = x ^ k) {
    }
    for (s = (const unsigned char *)w; *s && *s != b; s++) {
    }
    return (char *)s;
}

} // namespace
} // namespace vela

VELA_EXPORT char *strchrnul(const char *s, int c)
{
    return vela::scan(s, c);
}

namespace vela {
VELA_INTERNAL_ALIAS(strchrnul, find_char_or_end);
}

// The scan is repeated here rather than called: strchr is the one most
// programs use, often on short strings.
VELA_EXPORT char *strchr(const char *s, int c)
{
    char *p = vela::scan(s, c);
    return *(unsigned char *)p == (unsigned char)c ? p : nullptr;
}
VELA_ALIAS(strchr, index);
