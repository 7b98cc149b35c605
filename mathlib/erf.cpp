// erf and erfc.
//
// Below 0.875 erf x = x (1 + P(x^2)).  Beyond, erfc x = e^(-x^2) R(x) with
// R(x) = erfc(x) e^(x^2), which varies slowly: a polynomial in x - mid on
// each of ten pieces from 0.25 (where erfc starts using them) up to 7.75,
// with a short second polynomial that restores what rounding its
// coefficients lost, and x R(x) as a polynomial in 1/x^2 beyond
// (mathlib/erf_data.cpp, fitted with MPFR).  e^(-x^2) is taken in
// double-double with x^2 split exactly into head and tail, and the product
// kept in double-double, so that erf x = 1 - erfc x and erfc of a negative
// x, 2 - erfc |x|, lose nothing in the subtraction.
#include <math.h>
#include "mathlib/data.h"
#include "mathlib/dd.h"
#include "mathlib/internal.h"

namespace vela {

namespace {

using dd::DD;

constexpr int erfc_piece_count = 10, erfc_degree = 15, erfc_correction_degree = 3;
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

// erfc x = m 2^k for 0.25 <= x, finite, with m returned as a double-double
// (and within 2^-55 relative, the error of the fitted polynomials), so
// that erf and erfc of a negative argument lose nothing subtracting it.
DD erfc_positive(double x, int *k)
{
    DD x2 = dd::two_prod(x, x);
    DD e = dd::add(exp_parts(-x2.hi, -x2.lo, k), 1.0);  // e^(-x^2) = e 2^k
    if (x >= erfc_tail_start) {
        double t = 1.0 / x2.hi;
        DD q = dd::fast_two_sum(erfc_tail[0], t * poly(erfc_tail + 1, 12, t));
        return dd::mul(e, dd::div(q, DD{x, 0.0}));
    }
    int j = 0;
    while (j < erfc_piece_count - 1 && x >= erfc_pieces[j + 1][0])
        j++;
    const double *p = erfc_pieces[j] + 2;
    double u = x - erfc_pieces[j][1];  // exact: x is within a factor 2 of mid
    // The two leading steps of the Horner scheme in double-double, and the
    // correction for the rounding of the coefficients.
    double tail = poly(p + 2, erfc_degree - 1, u);
    DD q = dd::add(dd::two_prod(u, tail), p[1]);
    q = dd::add(dd::mul(q, u), p[0]);
    q = dd::add(q, poly(p + erfc_degree + 1, erfc_correction_degree + 1, u));
    return dd::mul(e, q);
}

// c - erfc x for c = 1 or 2 and 0.25 <= x < 6.
double complement(double c, double x)
{
    int k;
    DD m = erfc_positive(x, &k);
    double s = asdouble(uint64_t(0x3ff + k) << 52);  // k >= -52
    return dd::rounded(dd::add(DD{-m.hi * s, -m.lo * s}, c));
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
    double r = a < 6.0 ? complement(1.0, a) : 1.0 - opaque(0x1p-1000);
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
    if (x > 0) {
        int k;
        return dd::scale(dd::rounded(erfc_positive(a, &k)), k);
    }
    if (a >= 6.0)
        return 2.0 - opaque(0x1p-1000);  // 2, inexact
    return complement(2.0, a);
}

} // namespace vela

VELA_EXPORT double erf(double x) { return vela::erf(x); }
VELA_EXPORT float erff(float x) { return float(vela::erf(double(x))); }
VELA_EXPORT long double erfl(long double x) { return vela::erf(double(x)); }
VELA_EXPORT double erfc(double x) { return vela::erfc(x); }
VELA_EXPORT float erfcf(float x) { return float(vela::erfc(double(x))); }
VELA_EXPORT long double erfcl(long double x) { return vela::erfc(double(x)); }
