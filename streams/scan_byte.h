// Finding a byte in a buffer, for the line readers.  Four bytes are tested
// at a time once the pointer is aligned: a word w holds byte b exactly when
// w ^ (b * 0x01010101) has a zero byte.
#pragma once

#include "runtime/base.h"

namespace vela __attribute__((visibility("hidden"))) {

inline const unsigned char *find_byte(const unsigned char *p, int c, size_t n)
{
    unsigned char b = (unsigned char)c;
    for (; ((uintptr_t)p & 3) && n; p++, n--)
        if (*p == b)
            return p;
    if (n >= 4) {
        constexpr uint32_t kOnes = 0x01010101, kHighs = 0x80808080;
        uint32_t pattern = kOnes * b;
        for (; n >= 4; p += 4, n -= 4) {
            uint32_t w;
            __builtin_memcpy(&w, p, 4);
            w ^= pattern;
            if ((w - kOnes) & ~w & kHighs)
                break;
        }
    }
    for (; n; p++, n--)
        if (*p == b)
            return p;
    return nullptr;
}

} // namespace vela
