// fmod, remainder, remquo and drem: exact results by long division of the
// significands.  x = mx 2^ex and y = my 2^ey with 53-bit integers mx, my;
// the remainder of mx 2^(ex - ey) by my is formed one quotient bit at a
// time, so no rounding happens anywhere and no flag is raised (a subnormal
// remainder is exact too).  remainder rounds the quotient to nearest, ties
// to even, and remquo also returns its low bits.
#include <math.h>
#include "mathlib/internal.h"

namespace vela {
namespace {

constexpr uint64_t sign_bit = 0x8000000000000000ull;
constexpr uint64_t implicit = 0x0010000000000000ull;
constexpr uint64_t mant = implicit - 1;

// The significand of a positive finite non-zero |x| (bits ux), normalised
// to have bit 52 set, and its exponent (the value is m 2^(e - 1075)).
inline uint64_t split(uint64_t ux, int *e)
{
    int ex = int(ux >> 52);
    if (ex == 0) {
        int s = __builtin_clzll(ux) - 11;
        *e = 1 - s;
        return ux << s;
    }
    *e = ex;
    return (ux & mant) | implicit;
}

// m 2^(e - 1075) with the sign given, m < 2^53 (not normalised), exact.
inline double join(uint64_t m, int e, uint64_t sign)
{
    if (m == 0)
        return asdouble(sign);
    int s = __builtin_clzll(m) - 11;
    m <<= s;
    e -= s;
    if (e <= 0) {  // subnormal: the bits shifted out are zero
        m >>= 1 - e;
        return asdouble(sign | m);
    }
    return asdouble(sign | uint64_t(e) << 52 | (m & mant));
}

} // namespace

double remquo_core(double x, double y, int *quo, bool nearest)
{
    uint64_t ux = asuint64(x), uy = asuint64(y);
    uint64_t sx = ux & sign_bit;
    bool qneg = (ux ^ uy) & sign_bit;
    ux &= ~sign_bit;
    uy &= ~sign_bit;
    *quo = 0;
    if (VELA_UNLIKELY(uy == 0 || ux >= 0x7ff0000000000000ull || uy > 0x7ff0000000000000ull)) {
        double p = x * y;
        return p / p;  // NaN: invalid unless a quiet NaN came in
    }
    if (ux == 0 || uy == 0x7ff0000000000000ull)
        return x;  // +-0, or x with y infinite
    int ex, ey;
    uint64_t mx = split(ux, &ex), my = split(uy, &ey);
    uint32_t q = 0;
    if (ex < ey) {
        // |x| < |y|: the quotient is 0, or 1 for remainder when |x| > |y|/2
        // (2|x| is exact, or infinite only when it certainly exceeds |y|).
        double ax = asdouble(ux), ay = asdouble(uy);
        if (!nearest || !(2 * ax > ay))
            return x;
        *quo = qneg ? -1 : 1;
        return sx ? ay - ax : ax - ay;  // exact (ay/2 < ax < ay)
    }
    for (; ex > ey; ex--) {
        if (mx >= my) {
            mx -= my;
            q++;
        }
        mx <<= 1;
        q <<= 1;
    }
    if (mx >= my) {
        mx -= my;
        q++;
    }
    if (nearest && (2 * mx > my || (2 * mx == my && (q & 1)))) {
        mx = my - mx;
        sx ^= sign_bit;
        q++;
    }
    int qv = int(q & 0x7fffffff);
    *quo = qneg ? -qv : qv;
    return join(mx, ey, sx);
}

double fmod(double x, double y)
{
    int q;
    return remquo_core(x, y, &q, false);
}

double remainder(double x, double y)
{
    int q;
    return remquo_core(x, y, &q, true);
}

} // namespace vela

using vela::remquo_core;

VELA_EXPORT double fmod(double x, double y) { return vela::fmod(x, y); }
VELA_EXPORT float fmodf(float x, float y) { return float(vela::fmod(x, y)); }
VELA_EXPORT long double fmodl(long double x, long double y) { return vela::fmod(double(x), double(y)); }
VELA_EXPORT double remainder(double x, double y) { return vela::remainder(x, y); }
VELA_EXPORT float remainderf(float x, float y) { return float(vela::remainder(x, y)); }
VELA_EXPORT long double remainderl(long double x, long double y) { return vela::remainder(double(x), double(y)); }
VELA_ALIAS(remainder, drem);
VELA_ALIAS(remainderf, dremf);
VELA_EXPORT double remquo(double x, double y, int *q) { return remquo_core(x, y, q, true); }
VELA_EXPORT float remquof(float x, float y, int *q) { return float(remquo_core(x, y, q, true)); }
VELA_EXPORT long double remquol(long double x, long double y, int *q) { return remquo_core(double(x), double(y), q, true); }
