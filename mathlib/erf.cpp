// erf and erfc.
//
// Below 0.875 erf x = x (1 + P(x^2)).  Beyond, erfc x = e^(-x^2) R(x) with
// R(x) = erfc(x) e^(x^2), which varies slowly: a polynomial in x - mid on
// each of ten pieces from 0.25 (where erfc starts using them) up to 7.75, and x R(x) as a polynomial in 1/x^2
// beyond (mathlib/erf_data.cpp, fitted with MPFR).  e^(-x^2) is taken with
// x^2 split exactly into head and tail, so its argument loses nothing;
// erf x = 1 - erfc x there, and erfc of a negative x is 2 - erfc |x|.
#include <math.h>
#include "mathlib/data.h"
#include "mathlib/internal.h"

namespace vela {

double exp_dd(double x, double xtail, uint64_t sign);

namespace {

constexpr int erfc_piece_count = 10, erfc_degree = 15;
// erf uses its own polynomial below erf_start; erfc takes its pieces from
// erfc_start on (below, 1 - erf x loses at most one bit).
constexpr double erf_start = 0.875, erfc_start = 0.25, erfc_tail_start = 7.75;

inline double poly(const double *c, int n, double u)
{
    double p = c[n - 1];
    for (int j = n - 2; j >= 0; j--)
        p = c[j] + u * p;
    return p;
}

// erfc x for 0.25 <= x, finite.
double erfc_positive(double x)
{
    double h = x * x, l = __builtin_fma(x, x, -h);
    double e = exp_dd(-h, -l, 0);  // e^(-x^2), underflowing naturally
    if (x >= erfc_tail_start) {
        double t = 1.0 / h;
        return e * (poly(erfc_tail, 13, t) / x);
    }
    int k = 0;
    while (k < erfc_piece_count - 1 && x >= erfc_pieces[k + 1][0])
        k++;
    const double *p = erfc_pieces[k];
    return e * poly(p + 2, erfc_degree + 1, x - p[1]);
}

double erf_small(double x)
{
    double z = x * x;
    return x + x * poly(erf_poly, 11, z);
}

} // namespace

double erf(double x)
{
    double a = __builtin_fabs(x);
    bool neg = __builtin_signbit(x);
    if (x != x)
        return x + x;
    if (a < 0x1p-28) {
        // 2x/sqrt(pi) = x + x (2/sqrt(pi) - 1), one rounding; underflow
        // only for a subnormal result.
        return __builtin_fma(x, erf_poly[0], x);
    }
    if (a < erf_start)
        return erf_small(x);
    if (__builtin_isinf(x))
        return neg ? -1.0 : 1.0;
    double r = a < 6.0 ? 1.0 - erfc_positive(a) : 1.0 - opaque(0x1p-1000);
    return neg ? -r : r;
}

double erfc(double x)
{
    double a = __builtin_fabs(x);
    if (x != x)
        return x + x;
    if (a < erfc_start) {
        if (a < 0x1p-56)
            return 1.0 - x;  // 1, inexact unless x is 0
        return 1.0 - erf_small(x);
    }
    if (__builtin_isinf(x))
        return x > 0 ? 0.0 : 2.0;
    if (x > 0)
        return erfc_positive(a);
    if (a >= 6.0)
        return 2.0 - opaque(0x1p-1000);  // 2, inexact
    return 2.0 - erfc_positive(a);
}

} // namespace vela

VELA_EXPORT double erf(double x) { return vela::erf(x); }
VELA_EXPORT float erff(float x) { return float(vela::erf(double(x))); }
VELA_EXPORT long double erfl(long double x) { return vela::erf(double(x)); }
VELA_EXPORT double erfc(double x) { return vela::erfc(x); }
VELA_EXPORT float erfcf(float x) { return float(vela::erfc(double(x))); }
VELA_EXPORT long double erfcl(long double x) { return vela::erfc(double(x)); }
