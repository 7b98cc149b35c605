// hypot and cbrt.
#include <math.h>
#include "mathlib/internal.h"

namespace vela {

// sqrt(x^2 + y^2) without intermediate overflow or underflow: the larger
// magnitude is scaled into [2^-500, 2^500] (both by the same power of two),
// the sum of squares is formed exactly as a double-double with fused
// products, and its square root is corrected by one Newton step on the
// residual, so the result is within about 0.5 ulp plus a small fraction.
double hypot(double x, double y)
{
    uint64_t ux = asuint64(x) << 1 >> 1, uy = asuint64(y) << 1 >> 1;
    if (ux < uy) {
        uint64_t t = ux;
        ux = uy, uy = t;
    }
    double ax = asdouble(ux), ay = asdouble(uy);
    if (VELA_UNLIKELY(ux >= 0x7ff0000000000000ull)) {
        // Infinity beats NaN (Annex F); a NaN otherwise propagates.
        if (ux == 0x7ff0000000000000ull || uy == 0x7ff0000000000000ull)
            return __builtin_inf();
        return ax + ay;
    }
    int ex = int(ux >> 52), ey = int(uy >> 52);
    if (uy == 0 || ex - ey > 54)
        return ax + ay;  // ay is below half an ulp of ax (inexact unless 0)
    double scale = 1.0;
    if (ex > 0x3ff + 500) {
        ax *= 0x1p-600, ay *= 0x1p-600;
        scale = 0x1p600;
    } else if (ex < 0x3ff - 500) {
        ax *= 0x1p600, ay *= 0x1p600;
        scale = 0x1p-600;
    }
    double a = ax * ax, alo = __builtin_fma(ax, ax, -a);
    double b = ay * ay, blo = __builtin_fma(ay, ay, -b);
    double s = a + b;
    double slo = (a - s) + b + (alo + blo);
    double h = vela::sqrt(s);
    double e = __builtin_fma(-h, h, s) + slo;
    return (h + e / (2 * h)) * scale;
}

// The cube root: x = 2^(3q) t with t in [1, 8), cbrt t from a first guess
// refined by three Newton steps in double and a last one whose residual
// y^3 - t is formed exactly with fused products.
double cbrt(double x)
{
    uint64_t u = asuint64(x);
    uint64_t sign = u & 0x8000000000000000ull;
    u ^= sign;
    if (VELA_UNLIKELY(u >= 0x7ff0000000000000ull || u == 0))
        return x + x;  // +-0, +-infinity, NaN
    int bias = 0;
    if (u < 0x0010000000000000ull) {  // subnormal: scale by 2^54
        u = asuint64(asdouble(u) * 0x1p54);
        bias = -18;
    }
    int e = int(u >> 52) - 1023;
    int q = e >= 0 ? e / 3 : -((2 - e) / 3);
    int r = e - 3 * q;  // 0, 1 or 2
    double t = asdouble((u & 0x000fffffffffffffull) | uint64_t(1023 + r) << 52);
    // A first guess within 5%: the least-squares quadratic for cbrt on
    // [1, 8]; each Newton step squares the relative error.
    double y = 0.8196276544226907 + t * (0.23786496471958513 - t * 0.01162763096765303);
    y = y - (y * y * y - t) / (3 * y * y);
    y = y - (y * y * y - t) / (3 * y * y);
    y = y - (y * y * y - t) / (3 * y * y);
    double y2 = y * y, y2lo = __builtin_fma(y, y, -y2);
    double y3 = y2 * y, y3lo = __builtin_fma(y2, y, -y3) + y2lo * y;
    double d = (y3 - t) + y3lo;
    y = y - d / (3 * y2);
    return asdouble(asuint64(y) + (uint64_t(int64_t(q + bias)) << 52)) * (sign ? -1.0 : 1.0);
}

} // namespace vela

VELA_EXPORT double hypot(double x, double y) { return vela::hypot(x, y); }
VELA_EXPORT float hypotf(float x, float y) { return float(vela::hypot(x, y)); }
VELA_EXPORT long double hypotl(long double x, long double y) { return vela::hypot(double(x), double(y)); }
VELA_EXPORT double cbrt(double x) { return vela::cbrt(x); }
VELA_EXPORT float cbrtf(float x) { return float(vela::cbrt(x)); }
VELA_EXPORT long double cbrtl(long double x) { return vela::cbrt(double(x)); }
