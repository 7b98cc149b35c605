// memcpy and mempcpy.
//
// The source is brought to a word boundary with single bytes.  If the
// destination is then aligned too, whole words move; otherwise, for copies
// of 32 bytes or more, each aligned destination word is merged from two
// neighbouring aligned source words (a shift left and a shift right, in
// big-endian byte order), so that every load and every store is aligned.
// Short and left-over pieces go in 16-, 8-, 4-, 2- and 1-byte steps, the
// processor handling the unaligned word accesses.
//
// The copy runs strictly forwards and loads each piece before it stores
// it, so it is also correct for overlapping blocks with the destination
// below the source: memmove relies on that.  (That is why the parameters
// of the definition are not restrict-qualified: the compiler must keep the
// order of the loads and stores as written.)
#include "utilities/string_ops.h"
#include <string.h>

namespace vela {
namespace {

using Byte = unsigned char;

// From this length on, equally 8-aligned copies move doublewords.
constexpr size_t kDoublewordCopyMin = 64;

// Copies the last n < 32 bytes (16, then the bits of n) without regard to
// alignment.
inline void copy_tail(Byte *d, const Byte *s, size_t n)
{
    if (n & 16) {
        UnalignedWord a = *(const UnalignedWord *)s, b = *(const UnalignedWord *)(s + 4);
        UnalignedWord c = *(const UnalignedWord *)(s + 8), e = *(const UnalignedWord *)(s + 12);
        *(UnalignedWord *)d = a;
        *(UnalignedWord *)(d + 4) = b;
        *(UnalignedWord *)(d + 8) = c;
        *(UnalignedWord *)(d + 12) = e;
        d += 16, s += 16;
    }
    if (n & 8) {
        UnalignedWord a = *(const UnalignedWord *)s, b = *(const UnalignedWord *)(s + 4);
        *(UnalignedWord *)d = a;
        *(UnalignedWord *)(d + 4) = b;
        d += 8, s += 8;
    }
    if (n & 4) {
        *(UnalignedWord *)d = *(const UnalignedWord *)s;
        d += 4, s += 4;
    }
    if (n & 2) {
        *(UnalignedHalf *)d = *(const UnalignedHalf *)s;
        d += 2, s += 2;
    }
    if (n & 1)
        *d = *s;
}

// Aligned source, destination at offset e (1..3) past a word boundary,
// n >= 32.  `left` and `right` are the shift counts 8 * (4 - e) and 8 * e.
template <unsigned E>
inline void copy_merging(Byte *d, const Byte *s, size_t n)
{
    constexpr unsigned left = 8 * (4 - E), right = 8 * E;
    uint32_t w = *(const Word *)s;
    // The first 4 - e bytes of the first source word, most significant
    // first, bring the destination to a boundary.
    if (E == 3) {
        d[0] = (Byte)(w >> 24);
    } else if (E == 2) {
        d[0] = (Byte)(w >> 24), d[1] = (Byte)(w >> 16);
    } else {
        d[0] = (Byte)(w >> 24), d[1] = (Byte)(w >> 16), d[2] = (Byte)(w >> 8);
    }
    d += 4 - E;
    // Each step reads four new source words; with (n - 20) / 16 + 1 steps
    // the last word read ends at most at s + n, never beyond.
    size_t steps = (n - 20) / 16 + 1;
    const Word *sw = (const Word *)s + 1;
    Word *dw = (Word *)d;
    for (size_t i = 0; i < steps; i++) {
        uint32_t a = sw[0], b = sw[1], c = sw[2], x = sw[3];
        dw[0] = w << left | a >> right;
        dw[1] = a << left | b >> right;
        dw[2] = b << left | c >> right;
        dw[3] = c << left | x >> right;
        w = x;
        sw += 4, dw += 4;
    }
    size_t done = 4 - E + 16 * steps;
    copy_tail((Byte *)dw, s + done, n - done);
}

} // namespace
} // namespace vela

VELA_EXPORT void *memcpy(void *dst, const void *src, size_t n)
{
    using vela::Byte;
    using vela::Word;
    Byte *d = (Byte *)dst;
    const Byte *s = (const Byte *)src;
    for (; n && !vela::word_aligned(s); n--)
        *d++ = *s++;
    if (vela::word_aligned(d)) {
        Word *dw = (Word *)d;
        const Word *sw = (const Word *)s;
        // Blocks of long copies whose ends agree modulo 8 move as four
        // doublewords through floating-point registers: a load and a store
        // of a double move its 64 bits unchanged, whatever they hold.
        if (n >= vela::kDoublewordCopyMin && (((uintptr_t)d ^ (uintptr_t)s) & 4) == 0) {
            if ((uintptr_t)s & 4)
                *dw++ = *sw++, n -= 4;
            using Doubleword = double __attribute__((may_alias));
            auto *dd = (Doubleword *)dw;
            auto *sd = (const Doubleword *)sw;
            for (size_t blocks = n / 32; blocks; blocks--, sd += 4, dd += 4) {
                double a = sd[0], b = sd[1], c = sd[2], e = sd[3];
                dd[0] = a, dd[1] = b, dd[2] = c, dd[3] = e;
            }
            n &= 31;
            dw = (Word *)dd;
            sw = (const Word *)sd;
        }
        for (; n >= 32; n -= 32, sw += 8, dw += 8) {
            uint32_t a = sw[0], b = sw[1], c = sw[2], e = sw[3];
            uint32_t f = sw[4], g = sw[5], h = sw[6], i = sw[7];
            dw[0] = a, dw[1] = b, dw[2] = c, dw[3] = e;
            dw[4] = f, dw[5] = g, dw[6] = h, dw[7] = i;
        }
        vela::copy_tail((Byte *)dw, (const Byte *)sw, n);
        return dst;
    }
    if (n < 32) {
        vela::copy_tail(d, s, n);
        return dst;
    }
    switch ((uintptr_t)d & vela::kWordMask) {
    case 1: vela::copy_merging<1>(d, s, n); break;
    case 2: vela::copy_merging<2>(d, s, n); break;
    default: vela::copy_merging<3>(d, s, n); break;
    }
    return dst;
}

namespace vela {
VELA_INTERNAL_ALIAS(memcpy, copy_memory);
VELA_INTERNAL_ALIAS(memcpy, copy_forward);
}

VELA_EXPORT void *mempcpy(void *__restrict d, const void *__restrict s, size_t n)
{
    return (unsigned char *)vela::copy_memory(d, s, n) + n;
}
