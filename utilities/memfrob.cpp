// memfrob: XORs every byte with 42 (its own inverse).
#include "utilities/string_ops.h"
#include <string.h>

constexpr unsigned char kFrobKey = 42;

VELA_EXPORT void *memfrob(void *s, size_t n)
{
    auto *p = (unsigned char *)s;
    for (size_t i = 0; i < n; i++)
        p[i] ^= kFrobKey;
    return s;
}
