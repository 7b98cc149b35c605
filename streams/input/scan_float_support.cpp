// The arithmetic of the float scanner that does not depend on where the
// characters come from.
#include "streams/input/scan_float_impl.h"
#include "streams/input/pow5_table.h"

namespace vela {
namespace float_scanner {
namespace {

// The full 128-bit product of two 64-bit numbers.
struct Product {
    uint64_t hi, lo;
};
inline Product multiply(uint64_t a, uint64_t b)
{
    uint32_t a0 = (uint32_t)a, a1 = (uint32_t)(a >> 32), b0 = (uint32_t)b, b1 = (uint32_t)(b >> 32);
    uint64_t p00 = (uint64_t)a0 * b0, p01 = (uint64_t)a0 * b1;
    uint64_t p10 = (uint64_t)a1 * b0, p11 = (uint64_t)a1 * b1;
    uint64_t mid = (p00 >> 32) + (uint32_t)p01 + (uint32_t)p10;
    return {p11 + (p01 >> 32) + (p10 >> 32) + (mid >> 32), mid << 32 | (uint32_t)p00};
}

} // namespace

// w * 10^q (w < 2^64, non-zero) rounded to the nearest double, from a
// 128-bit approximation of 5^q: the truncated product is a lower bound
// within w of the 192-bit one, so when the dropped bits are far enough
// from a carry or from half a unit the rounding is already decided.
// Returns false when it is not (rare), and for results that are subnormal
// or overflow, which the exact path handles with their ERANGE.  Exact
// ties are possible only for q in [0, 23], where the product is exact.
bool nearest_double(uint64_t w, int q, int sign, double &out)
{
    if (q < kPow5Min || q > kPow5Max)
        return false;
    int lz = __builtin_clzll(w);
    w <<= lz;
    const uint64_t *t = kPow5Table[q - kPow5Min];
    Product p = multiply(w, t[0]);
    constexpr uint64_t kLowNine = 0x1ff;
    if ((p.hi & kLowNine) == kLowNine && p.lo + w < p.lo) {
        Product p2 = multiply(w, t[1]);
        uint64_t lo = p.lo + p2.hi;
        p.hi += lo < p.lo;
        p.lo = lo;
        if ((p.hi & kLowNine) == kLowNine && p.lo == ~0ULL && p2.lo + w < p2.lo)
            return false;
    }
    int upper = (int)(p.hi >> 63);
    int shift = upper + 9;
    uint64_t m = p.hi >> shift;  // 54 bits: the 53 kept and the rounding bit
    if ((m & 3) == 1 && !p.lo && !(p.hi & ((1ULL << shift) - 1))) {
        if (q < 0 || q > 23)
            return false;
        m &= ~1ULL;  // an exact tie with an even neighbour below
    }
    m += m & 1;
    m >>= 1;
    // floor(log2(5^q)) = q * 152170 >> 16 over the table's range
    int e2 = upper + 11 + ((q * 152170) >> 16) + q - lz;
    if (m >> 53) {
        m >>= 1;
        e2++;
    }
    int biased = e2 + 52 + 1023;
    if (biased < 1 || biased >= 2047)
        return false;
    uint64_t bits = (uint64_t)biased << 52 | (m & ((1ULL << 52) - 1));
    if (sign < 0)
        bits |= 1ULL << 63;
    out = bit_cast<double>(bits);
    return true;
}

// y * 2^e for an integer-valued y below 2^54, rounding at most once (when
// the result is smaller than the smallest subnormal or overflows): the
// intermediate steps stay normal and exact.
double scale(double y, long long e)
{
    while (e > 1023) {
        y *= 0x1p1023;
        e -= 1023;
        if (e > 1023) {
            y *= 0x1p1023;  // infinity (or DBL_MAX) by now
            e = 0;
        }
    }
    while (e < -1022) {
        if (e >= -1022 - 969) {
            // One more step: a 2^-969 multiplication keeps y (>= 1) normal.
            y *= pow2((int)e + 969);
            e = -969;
        } else {
            y *= 0x1p-969;
            e += 969;
        }
    }
    return y * pow2((int)e);
}

// Overflow and underflow results, computed so that the rounding mode
// decides: DBL_MAX squared is infinity or DBL_MAX, DBL_MIN squared is 0 or
// the smallest subnormal.
double overflowed(int sign)
{
    volatile double big = 0x1.fffffffffffffp1023;
    return sign * big * big;
}
double underflowed(int sign)
{
    volatile double tiny = 0x1p-1022;
    return sign * tiny * tiny;
}

} // namespace float_scanner
} // namespace vela
