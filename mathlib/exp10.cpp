// exp10: an integral x with |x| < 16 gives the power of ten from a table
// (exact up to 10^15, correctly rounded below 1); otherwise e^(x ln10)
// with x ln10 formed in double-double and handed to pow's exponential, so
// that the result is as accurate as pow(10, x).
#include <math.h>
#include "mathlib/consts_data.h"
#include "mathlib/internal.h"

namespace vela {

double exp_dd(double x, double xtail, uint64_t sign);

namespace {

constexpr double powers_of_ten[31] = {
    1e-15, 1e-14, 1e-13, 1e-12, 1e-11, 1e-10, 1e-9, 1e-8, 1e-7, 1e-6, 1e-5,
    1e-4,  1e-3,  1e-2,  1e-1,  1e0,   1e1,   1e2,  1e3,  1e4,  1e5,  1e6,
    1e7,   1e8,   1e9,   1e10,  1e11,  1e12,  1e13, 1e14, 1e15,
};

} // namespace

double exp10(double x)
{
    double n;
    double f = modf(x, &n);
    if ((top12(n) & 0x7ff) < 0x403 && f == 0)  // |n| < 16
        return powers_of_ten[int(n) + 15];
    uint32_t abstop = top12(x) & 0x7ff;
    if (VELA_UNLIKELY(abstop >= 0x409)) {
        if (asuint64(x) == asuint64(-__builtin_inf()))
            return 0.0;
        if (abstop == 0x7ff)
            return 1.0 + x;
        return (asuint64(x) >> 63) ? underflow(0) : overflow(0);
    }
    double hi = x * ln10_hi;
    double lo = __builtin_fma(x, ln10_hi, -hi) + x * ln10_lo;
    return exp_dd(hi, lo, 0);
}

} // namespace vela

VELA_EXPORT double exp10(double x) { return vela::exp10(x); }
VELA_EXPORT long double exp10l(long double x) { return vela::exp10(double(x)); }
VELA_EXPORT float exp10f(float x) { return float(vela::exp10(double(x))); }
VELA_ALIAS(exp10, pow10);
VELA_ALIAS(exp10l, pow10l);
VELA_ALIAS(exp10f, pow10f);
