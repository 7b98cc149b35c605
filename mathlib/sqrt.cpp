// sqrt and sqrtf in integer arithmetic: the processor this library is built
// for has no square-root instruction.
//
// The argument is m * 2^2e with m in [1, 4).  A 16-bit seed for 1/sqrt(m)
// from rsqrt_seed is refined by Newton steps r <- r (3 - m r^2) / 2 in
// fixed point, each doubling the number of good bits; the estimate
// s = m r of sqrt(m), refined once more, is then within one unit of the
// result, and comparing its exact square with m settles the last bit and
// the rounding.  An inexact result finally has 2^-1022 (2^-126), carrying
// the sign of the remainder, added in floating point: in round to nearest
// that changes nothing but raises inexact; in the directed modes it moves
// the result to the right neighbour.
#include <math.h>
#include "mathlib/data.h"
#include "mathlib/internal.h"

namespace vela {
namespace {

inline uint32_t mulhi32(uint32_t a, uint32_t b) { return uint32_t((uint64_t(a) * b) >> 32); }

constexpr uint32_t three_2_30 = 0xc0000000;  // 3 in 2.30 fixed point

// Two Newton steps on the seed: about 30 good bits of 1/sqrt(m), m in
// 2.30 fixed point, the result in 0.32.  The iteration approaches
// 1/sqrt(m) from below, so r stays below 1.
inline uint32_t rsqrt_2_30(uint32_t m, unsigned seed_index)
{
    uint32_t r = uint32_t(rsqrt_seed[seed_index]) << 16;
    for (int i = 0; i < 2; i++) {
        uint32_t d = mulhi32(mulhi32(m, r), r);  // m r^2, 2.30
        r = uint32_t((uint64_t(r) * (three_2_30 - d)) >> 31);
    }
    return r;
}

} // namespace

double sqrt(double x)
{
    uint64_t ix = asuint64(x);
    int e = int(ix >> 52);
    if (VELA_UNLIKELY(unsigned(e - 1) >= 0x7fe)) {
        if ((ix << 1) == 0 || ix == 0x7ff0000000000000ull)
            return x;  // +-0, +infinity
        if (ix >> 63 || e == 0x7ff)
            return invalid(x);  // negative or NaN
        // Subnormal: normalise the significand by hand.
        int shift = __builtin_clzll(ix) - 11;
        ix <<= shift;
        e = 1 - shift;
    }
    // x = mm * 2^(e - 1075) with mm the 53-bit significand; make the
    // exponent even so that m = mm / 2^52 lies in [1, 4).
    uint64_t mm = (ix & 0x000fffffffffffffull) | 0x0010000000000000ull;
    int odd = (e - 1023) & 1;
    mm <<= odd;
    int half = (e - 1023 - odd) >> 1;

    uint32_t m32 = uint32_t(mm >> 22);  // m in 2.30
    uint32_t r = rsqrt_2_30(m32, unsigned(odd << 6) | unsigned((mm >> (46 + odd)) & 63));
    uint32_t s = mulhi32(m32, r);  // sqrt(m) in 2.30, about 29 bits
    // One Newton step for the square root in 64 bits: s += (m - s^2) r / 2.
    int64_t err = int64_t((mm << 8) - uint64_t(s) * s);  // m - s^2 in 4.60
    int64_t corr = ((err >> 4) * int64_t(r)) >> 27;    // in 2.62
    uint64_t y = ((uint64_t(s) << 32) + uint64_t(corr)) >> 10;  // 2.52, within 1

    // Exact remainder m 2^104 - y^2, which is small: compute it modulo 2^64.
    int64_t rem = int64_t((mm << 52) - y * y);
    while (rem < 0) {
        rem += int64_t(2 * y - 1);
        y--;
    }
    while (rem > int64_t(2 * y)) {
        rem -= int64_t(2 * y + 1);
        y++;
    }
    // Now y = floor(sqrt(m) 2^52): round to nearest (a tie is impossible).
    double tiny = 0;
    if (rem) {
        if (rem > int64_t(y)) {
            y++;
            tiny = -0x1p-1022;
        } else {
            tiny = 0x1p-1022;
        }
    }
    double res = asdouble((uint64_t(half + 1023 - 1) << 52) + y);
    if (tiny != 0)
        res = opaque(res) + tiny;
    return res;
}

float sqrtf(float x)
{
    uint32_t ix = asuint(x);
    int e = int(ix >> 23);
    if (VELA_UNLIKELY(unsigned(e - 1) >= 0xfe)) {
        if ((ix << 1) == 0 || ix == 0x7f800000)
            return x;
        if (ix >> 31 || e == 0xff)
            return invalidf(x);
        int shift = __builtin_clz(ix) - 8;
        ix <<= shift;
        e = 1 - shift;
    }
    uint32_t mm = (ix & 0x007fffff) | 0x00800000;
    int odd = (e - 127) & 1;
    mm <<= odd;
    int half = (e - 127 - odd) >> 1;

    uint32_t m32 = mm << 7;  // 2.30
    uint32_t r = rsqrt_2_30(m32, unsigned(odd << 6) | ((mm >> (17 + odd)) & 63));
    uint32_t y = mulhi32(m32, r) >> 7;  // 2.23, within 1

    // m 2^46 - y^2 modulo 2^32.
    int32_t rem = int32_t((mm << 23) - y * y);
    while (rem < 0) {
        rem += int32_t(2 * y - 1);
        y--;
    }
    while (rem > int32_t(2 * y)) {
        rem -= int32_t(2 * y + 1);
        y++;
    }
    float tiny = 0;
    if (rem) {
        if (rem > int32_t(y)) {
            y++;
            tiny = -0x1p-126f;
        } else {
            tiny = 0x1p-126f;
        }
    }
    float res = asfloat((uint32_t(half + 127 - 1) << 23) + y);
    if (tiny != 0)
        res = opaque(res) + tiny;
    return res;
}

} // namespace vela

VELA_EXPORT double sqrt(double x) { return vela::sqrt(x); }
VELA_EXPORT float sqrtf(float x) { return vela::sqrtf(x); }
VELA_EXPORT long double sqrtl(long double x) { return vela::sqrt(double(x)); }
