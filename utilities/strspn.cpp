// strspn, strcspn and strpbrk.  Sets of more than one byte become a
// 256-bit map on the stack.
#include "utilities/string_ops.h"
#include <string.h>

namespace vela {
namespace {

// Byte c lives at bit c & 31 of word c >> 5, so 'a' (97) is bit 1 of word 3. The constructor stops
// at the set's terminator, which leaves bit 0 clear.
struct ByteSet {
    uint32_t bits[8] = {};
    explicit ByteSet(const unsigned char *set)
    {
        for (; *set; set++)
            bits[*set >> 5] |= 1u << (*set & 31);
    }
    bool has(unsigned char c) const { return bits[c >> 5] >> (c & 31) & 1; }
};

} // namespace
} // namespace vela

VELA_EXPORT size_t strspn(const char *str, const char *set)
{
    auto *s = (const unsigned char *)str;
    auto *t = (const unsigned char *)set;
    if (!t[0])
        return 0;
    const unsigned char *p = s;
    // A one-byte set needs no map. The loop cannot run past the string, because t[0] is non-zero
    // here and so differs from the terminator.
    if (!t[1]) {
        while (*p == t[0])
            p++;
        return p - s;
    }
    vela::ByteSet b(t);
    while (*p && b.has(*p))
        p++;
    return p - s;
}

namespace vela {
VELA_INTERNAL_ALIAS(strspn, span_of);
}

VELA_EXPORT size_t strcspn(const char *str, const char *set)
{
    auto *s = (const unsigned char *)str;
    auto *t = (const unsigned char *)set;
    if (!t[0])
        return vela::string_length(str);
    if (!t[1])
        return vela::find_char_or_end(str, t[0]) - str;
    vela::ByteSet b(t);
    b.bits[0] |= 1;  // the terminator ends the span
    const unsigned char *p = s;
    while (!b.has(*p))
        p++;
    return p - s;
}

namespace vela {
VELA_INTERNAL_ALIAS(strcspn, span_not_of);
}

VELA_EXPORT char *strpbrk(const char *s, const char *set)
{
    // The span ends at a byte of the set or at the terminator; an empty set gives the whole
    // length, hence null.
    s += vela::span_not_of(s, set);
    return *s ? (char *)s : nullptr;
}
