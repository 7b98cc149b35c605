// strcmp and strncmp: the difference of the first differing bytes as
// unsigned values.
#include "utilities/string_ops.h"
#include <string.h>

// Strings whose addresses agree modulo 4 are compared by words up to the one holding the
// difference or terminator, where the closing byte loop finds the exact byte; others use that loop
// throughout.
VELA_EXPORT int strcmp(const char *x, const char *y)
{
    auto *a = (const unsigned char *)x;
    auto *b = (const unsigned char *)y;
    if (vela::same_alignment(a, b)) {
        for (; !vela::word_aligned(a); a++, b++)
            if (*a != *b || !*a)
                return *a - *b;
        auto *aw = (const vela::Word *)a;
        auto *bw = (const vela::Word *)b;
        uint32_t ones = vela::in_register(vela::kOnes), highs = vela::in_register(vela::kHighs);
        for (;;) {
            uint32_t u = *aw, v = *bw;
            // Equal words have zero bytes in the same places, so testing u covers v.
            if (u != v || vela::has_zero(u, ones, highs))
                break;
            aw++, bw++;
        }
        a = (const unsigned char *)aw;
        b = (const unsigned char *)bw;
    }
    for (; *a == *b && *a; a++, b++) {
    }
    return *a - *b;
}

namespace vela {
VELA_INTERNAL_ALIAS(strcmp, compare_strings);
}

VELA_EXPORT int strncmp(const char *x, const char *y, size_t n)
{
    auto *a = (const unsigned char *)x;
    auto *b = (const unsigned char *)y;
    if (!n)
        return 0;
    // Decrementing first leaves the last permitted byte to the return: with n = 1 the loop stops
    // at once and only the first bytes are compared.
    for (; --n && *a == *b && *a; a++, b++) {
    }
    return *a - *b;
}
