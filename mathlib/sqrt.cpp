// sqrt and sqrtf by Goldschmidt's iteration in floating point: the
// processor this library is built for has no square-root instruction, but
// its fused multiply-add gives the exact residual that settles the last bit.
//
// sqrt reduces x to m * 2^2k with m in [1, 4).  A seed of 1/sqrt(m) good to
// about 5 bits comes from the bit pattern (the exponent halved and negated
// by one subtraction); three coupled steps
//     e = 1/2 - s h,  s += s e,  h += h e
// take s to sqrt(m) and h to 1/(2 sqrt(m)) with a relative error near
// 2^-35, and one more correction y = s + (m - s^2) h leaves y within about
// 2^-70 of sqrt(m): it is the nearest double unless sqrt(m) lies that close
// to a midpoint.  The residual m - y^2 is then exact (one fma: y is within
// an ulp of the root) and compared with y u, u the ulp of y in [1, 2), which
// is the residual a midpoint would leave; a wrong y moves by one ulp.
//
// The iteration runs in round-to-nearest with the caller's status saved
// (mffs) and restored whole before the result is formed (mtfsf), so that
// its inexact steps leave no flag.  The result y 2^k is exact; the caller's
// rounding then comes from one fused step y 2^k + (rem 2^-52) 2^k, whose tiny
// term carries the sign of the residual: in round-to-nearest it changes
// nothing but raises inexact exactly when the root is inexact, and in the
// directed modes it moves to the neighbour the mode asks for.  No constant
// is loaded from memory: the few needed are made from their high words in
// integer registers, which spares position-independent code its GOT pointer
// and stack frame.
//
// sqrtf needs no reduction: every float has a double root far from the
// range limits.  The same steps give sqrt(x) in double within about 2^-70,
// which is never on the wrong side of a float or a float midpoint (sqrt of
// a float is at least 2^-48 relative from both unless it is a float), so
// one rounding to float in the caller's mode is the correct result with
// the correct flags.
#include <math.h>
#include "mathlib/internal.h"

namespace vela {
namespace {

// The double whose high word is hi and low word zero, built in integer
// registers and moved through the stack: the compiler cannot fold it back
// into a constant-pool load.
inline double from_high(uint32_t hi)
{
    __asm__("" : "+r"(hi));
    return asdouble(uint64_t(hi) << 32);
}
// The same for a float bit pattern (one word stored, loaded with lfs).
inline double from_single(uint32_t bits)
{
    __asm__("" : "+r"(bits));
    return double(asfloat(bits));
}

constexpr uint32_t rsqrt_magic = 0x5fe6eb50;  // K - hi/2: about 1/sqrt, 4.9 bits
constexpr uint32_t half_single = 0x3f000000;  // 0.5 as a float
constexpr uint32_t ulp_single = 0x25800000;   // 2^-52, the ulp of [1, 2)
constexpr uint32_t one_high = 0x3ff00000;
constexpr uint32_t exponent_unit = 0x00100000;  // 1 in the high word's exponent

inline double fma_(double a, double b, double c) { return __builtin_fma(a, b, c); }
// c - a b in one rounding (fnmsub; the compiler keeps fneg and fmadd apart
// for the sign of an exact zero, which is of no matter here).
inline double fms_(double a, double b, double c)
{
    double d;
    __asm__("fnmsub %0,%1,%2,%3" : "=f"(d) : "f"(a), "f"(b), "f"(c));
    return d;
}

// Saves the FPSCR and sets round-to-nearest with the inexact trap off
// (field 7: XE, NI and RN all zero).  x comes back through the same asm so
// that nothing computed from it is scheduled before the mode change.
inline double enter_nearest(double *x)
{
    double saved;
    __asm__ volatile("mffs %0\n\tmtfsfi 7,0" : "=f"(saved), "+f"(*x));
    return saved;
}
// Restores the saved FPSCR once v (and w) have been computed.
inline void leave(double saved, double *v, double w)
{
    __asm__ volatile("mtfsf 255,%1" : "+f"(*v) : "f"(saved), "f"(w));
}

// s ~ sqrt(m), h ~ 1/(2 sqrt(m)) from the seed r of 1/sqrt(m), then the
// corrected root.
inline double root(double m, double r, double half)
{
    double s = m * r, h = half * r;
    double e = fms_(s, h, half);
    s = fma_(s, e, s);
    h = fma_(h, e, h);
    e = fms_(s, h, half);
    s = fma_(s, e, s);
    h = fma_(h, e, h);
    e = fms_(s, h, half);
    s = fma_(s, e, s);
    h = fma_(h, e, h);
    return fma_(fms_(s, s, m), h, s);
}

// x = m 2^2k with m in [1, 4), hi the high word of x, k_bias the exponent
// bias less the halved scaling of a subnormal x.
__attribute__((always_inline)) inline double sqrt_normal(double x, uint32_t hi, uint32_t k_bias)
{
    uint32_t e = hi >> 20;
    uint32_t odd = ~e & 1;  // the unbiased exponent is odd
    uint32_t m_high = (hi & 0x000fffff) + one_high + (odd << 20);
    int32_t k = (int32_t(e) - 1023 - int32_t(odd)) >> 1;
    double m = asdouble((uint64_t(m_high) << 32) | low_word(x));
    double r = from_high(rsqrt_magic - (m_high >> 1));
    double half = from_single(half_single), u = from_single(ulp_single);
    double scale = from_high(uint32_t(k + int32_t(k_bias)) << 20);

    double saved = enter_nearest(&m);
    double y = root(m, r, half);
    double rem = fms_(y, y, m), t = y * u;
    if (rem > t) {
        y += u;
        rem = fms_(y, y, m);
    } else if (rem <= -t) {
        y -= u;
        rem = fms_(y, y, m);
    }
    // rem u scale is below a quarter ulp of the result and far above the
    // underflow threshold (rem is 0 or at least 2^-104, scale 2^-537).
    double res = y * scale, nudge = rem * u;
    leave(saved, &res, nudge);
    return fma_(nudge, scale, res);
}

// Zeros, infinities, NaNs, negative and subnormal numbers.
__attribute__((noinline)) double sqrt_special(double x)
{
    uint64_t ix = asuint64(x);
    if ((ix << 1) == 0 || ix == 0x7ff0000000000000ull)
        return x;  // +-0, +infinity
    if (ix >> 63 || (ix >> 52) == 0x7ff)
        return invalid(x);  // negative or NaN
    x *= 0x1p54;  // subnormal: exact, and the root's exponent less 27
    return sqrt_normal(x, high_word(x), 1023 - 27);
}

} // namespace

double sqrt(double x)
{
    uint32_t hi = high_word(x);
    if (VELA_UNLIKELY(hi - exponent_unit >= 0x7ff00000 - exponent_unit))
        return sqrt_special(x);
    return sqrt_normal(x, hi, 1023);
}

float sqrtf(float x)
{
    uint32_t ix = asuint(x);
    if (VELA_UNLIKELY(ix - 0x00000001 >= 0x7f800000 - 0x00000001)) {
        if ((ix << 1) == 0 || ix == 0x7f800000)
            return x;  // +-0, +infinity
        return invalidf(x);  // negative or NaN
    }
    double d = x;
    double r = from_high(rsqrt_magic - (high_word(d) >> 1));
    double half = from_single(half_single);
    double saved = enter_nearest(&d);
    double y = root(d, r, half);
    leave(saved, &y, y);
    return float(y);
}

} // namespace vela

// The public names are the internal functions themselves: no branch
// from one to the other.
VELA_EXPORT double sqrt(double) __attribute__((alias("_ZN4vela4sqrtEd")));
VELA_EXPORT float sqrtf(float) __attribute__((alias("_ZN4vela5sqrtfEf")));
VELA_EXPORT long double sqrtl(long double x) { return vela::sqrt(double(x)); }
