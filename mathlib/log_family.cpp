// log10 and log1p, from pow's double-double logarithm, so that they keep
// its accuracy: log10 multiplies by 1/ln10 in double-double; log1p takes
// log(1 + x) and adds the rounding error of 1 + x, divided by 1 + x.
#include <math.h>
#include "mathlib/consts_data.h"
#include "mathlib/internal.h"

namespace vela {

double log_dd(uint64_t ix, double *lo);

double log10(double x)
{
    uint64_t ix = asuint64(x);
    double res;
    if (VELA_UNLIKELY(log_input_special(ix)) && log_special(x, &ix, &res))
        return res;
    if (ix == asuint64(1.0))
        return 0.0;
    double lo;
    double hi = log_dd(ix, &lo);
    double y = hi * inv_ln10_hi;
    double ylo = __builtin_fma(hi, inv_ln10_hi, -y) + (lo * inv_ln10_hi + hi * inv_ln10_lo);
    return y + ylo;
}

double log1p(double x)
{
    uint64_t ix = asuint64(x);
    uint32_t abstop = top12(x) & 0x7ff;
    if (VELA_UNLIKELY(abstop < 0x3c9)) {
        // x - x^2/2 in one rounding (right in every mode).
        return (ix << 1) ? __builtin_fma(x, -0.5 * x, x) : x;
    }
    if (abstop < 0x3eb) {
        // |x| < 2^-20: the series to x^4 is exact to 2^-80 relative; 1 + x
        // would lose the low bits of x in the directed modes.
        double p = x * (-0.5 + x * (0x1.5555555555555p-2 + x * -0.25));
        return __builtin_fma(x, p, x);
    }
    if (VELA_UNLIKELY(ix >= asuint64(-1.0))) {
        if (ix == asuint64(-1.0))
            return divzero(1);
        if (abstop == 0x7ff && (ix << 12))
            return x + x;  // NaN
        return invalid(x);  // below -1
    }
    if (VELA_UNLIKELY(abstop >= 0x434)) {
        if (abstop == 0x7ff)
            return x + x;  // +infinity or NaN
        // x >= 2^53: log1p(x) = log(x) + 1/x to far below the last place.
        double lo;
        double hi = log_dd(ix, &lo);
        return hi + (lo + 1.0 / x);
    }
    double u = 1.0 + x;
    // The rounding error of 1 + x, exactly: x - (u - 1) when |x| < 1,
    // 1 - (u - x) otherwise.
    double c = __builtin_fabs(x) < 1.0 ? x - (u - 1.0) : 1.0 - (u - x);
    double lo;
    double hi = log_dd(asuint64(u), &lo);
    return hi + (lo + c / u);
}

} // namespace vela

using namespace vela;

VELA_EXPORT double log10(double x) { return vela::log10(x); }
VELA_EXPORT long double log10l(long double x) { return vela::log10(double(x)); }
VELA_EXPORT float log10f(float x) { return float(vela::log10(double(x))); }
VELA_EXPORT double log1p(double x) { return vela::log1p(x); }
VELA_EXPORT long double log1pl(long double x) { return vela::log1p(double(x)); }
VELA_EXPORT float log1pf(float x) { return float(vela::log1p(double(x))); }
