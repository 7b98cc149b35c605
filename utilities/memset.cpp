// memset, bzero and explicit_bzero.
//
// Short fills store single bytes from both ends at once; longer ones align
// the pointer, store words from both ends to cover the ragged edges, and
// fill the middle (beyond 64 bytes) in 32-byte blocks, which may overlap
// what the end stores already wrote.
#include "utilities/string_ops.h"
#include <string.h>
#include <strings.h>

VELA_EXPORT void *memset(void *dst, int c, size_t n)
{
    using Byte = unsigned char;
    using vela::Word;
    Byte *d = (Byte *)dst;
    Byte b = (Byte)c;
    if (!n)
        return dst;
    d[0] = b, d[n - 1] = b;
    if (n <= 2)
        return dst;
    d[1] = b, d[2] = b, d[n - 2] = b, d[n - 3] = b;
    if (n <= 6)
        return dst;
    d[3] = b, d[n - 4] = b;
    if (n <= 8)
        return dst;
    // The first and last four bytes are set: align and trim to whole words.
    size_t k = -(uintptr_t)d & vela::kWordMask;
    d += k;
    n = (n - k) & ~(size_t)vela::kWordMask;
    uint32_t w = vela::splat(c);
    *(Word *)d = w, *(Word *)(d + n - 4) = w;
    if (n <= 8)
        return dst;
    *(Word *)(d + 4) = w, *(Word *)(d + 8) = w;
    *(Word *)(d + n - 12) = w, *(Word *)(d + n - 8) = w;
    if (n <= 24)
        return dst;
    *(Word *)(d + 12) = w, *(Word *)(d + 16) = w, *(Word *)(d + 20) = w, *(Word *)(d + 24) = w;
    *(Word *)(d + n - 28) = w, *(Word *)(d + n - 24) = w, *(Word *)(d + n - 20) = w,
        *(Word *)(d + n - 16) = w;
    // The first and last 28 bytes cover up to 56; two more words cover up
    // to 64 without the set-up of the block loop.
    if (n <= 56)
        return dst;
    if (n <= 64) {
        *(Word *)(d + 28) = w, *(Word *)(d + 32) = w;
        return dst;
    }
    // The first 28 and last 28 bytes are done; the blocks start at a
    // multiple of 8 within the first 32 bytes, and what they leave at the
    // end the end stores cover.
    k = 24 + ((uintptr_t)d & 4);
    d += k;
    n -= k;
    // The blocks go in four doubleword stores from a floating-point
    // register holding the pattern twice: a store of a double moves its 64
    // bits unchanged (no conversion, no exception for any bit pattern),
    // and the blocks start 8-aligned.
    using Doubleword = double __attribute__((may_alias));
    Doubleword f = __builtin_bit_cast(double, (uint64_t)w << 32 | w);
    __asm__("" : "+d"(f));  // keep it in a floating-point register
    for (size_t blocks = n / 32; blocks; blocks--, d += 32) {
        Doubleword *p = (Doubleword *)d;
        p[0] = f, p[1] = f, p[2] = f, p[3] = f;
    }
    return dst;
}

namespace vela {
VELA_INTERNAL_ALIAS(memset, fill_memory);
}

VELA_EXPORT void bzero(void *d, size_t n)
{
    vela::fill_memory(d, 0, n);
}

// The call of the out-of-line memset cannot be removed by the compiler of
// the caller, which only sees a call to a function it does not know.
VELA_EXPORT void explicit_bzero(void *d, size_t n)
{
    vela::fill_memory(d, 0, n);
    __asm__ __volatile__("" : : "r"(d) : "memory");
}
