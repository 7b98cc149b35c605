// memrchr: the last byte equal to c, scanning backwards.
#include "utilities/string_ops.h"
#include <string.h>

VELA_EXPORT void *memrchr(const void *src, int c, size_t n)
{
    auto *s = (const unsigned char *)src;
    unsigned char b = (unsigned char)c;
    while (n--)
        if (s[n] == b)
            return (void *)(s + n);
    return nullptr;
}

namespace vela {
VELA_INTERNAL_ALIAS(memrchr, find_last_byte);
}
