// memcmp and bcmp: the difference of the first differing bytes, compared
// as unsigned values.  Equally aligned blocks are compared a word at a time.
#include "utilities/string_ops.h"
#include <string.h>
#include <strings.h>

VELA_EXPORT int memcmp(const void *x, const void *y, size_t n)
{
    auto *a = (const unsigned char *)x;
    auto *b = (const unsigned char *)y;
    if (vela::same_alignment(a, b)) {
        for (; n && !vela::word_aligned(a); n--, a++, b++)
            if (*a != *b)
                return *a - *b;
        for (; n >= 4; n -= 4, a += 4, b += 4)
            if (*(const vela::Word *)a != *(const vela::Word *)b)
                break;
    }
    for (; n; n--, a++, b++)
        if (*a != *b)
            return *a - *b;
    return 0;
}

namespace vela {
VELA_INTERNAL_ALIAS(memcmp, compare_memory);
}
VELA_ALIAS(memcmp, bcmp);
