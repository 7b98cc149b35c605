// sinh, cosh, tanh, asinh, acosh, atanh, from exp, expm1, log and log1p.
//
// Each is computed in double-double from an e^x - 1 kernel of its own
// (exp_parts) or the double-double logarithm, so that the one rounding
// that matters is the last: results stay within an ulp in every mode.  The
// formulas avoid cancellation (every term of sinh, cosh and tanh is
// positive; asinh, acosh and atanh go through log1p near their zeros), and
// the large-argument cases scale by a power of two at the end so that
// results just below the overflow threshold do not overflow early.
#include <math.h>
#include "mathlib/dd.h"
#include "mathlib/internal.h"

namespace vela {

double log_dd(uint64_t ix, double *lo);

namespace {

using dd::DD;

constexpr double ln2 = 0x1.62e42fefa39efp-1;
constexpr DD ln2_dd = {0x1.62e42fefa39efp-1, 0x1.abc9e3b39803fp-56};
// Beyond this, e^|x| overflows but e^|x| / 2 may not.
constexpr double exp_overflow = 0x1.62e42fefa39efp+9;  // 709.78...

inline void small_flags(double x)
{
    if ((high_word(x) & 0x7ff00000) == 0)
        force_eval(opaque(x) * 0x1p-120);  // underflow for a subnormal
    else
        force_eval(opaque(x) + 0x1p120);  // inexact
}

// e^x - 1 for |x| < 60 as a double-double.
DD expm1_dd(double x)
{
    int k;
    DD p = exp_parts(x, 0.0, &k);
    if (k == 0)
        return p;
    double scale = asdouble(uint64_t(0x3ff + k) << 52);
    return dd::add(dd::two_sum(scale, -1.0), DD{scale * p.hi, scale * p.lo});
}

// e^a / 2 for 0 <= a < 745, rounded once: the scaling by 2^(k-1) is exact
// unless the result overflows, which it then signals.
double half_exp(double a)
{
    int k;
    DD p = exp_parts(a, 0.0, &k);
    double m = dd::rounded(dd::add(p, 1.0));
    return dd::scale(m, k - 1);
}

// log(a) for a positive normal double-double.
DD log_of(DD a)
{
    double lo;
    double hi = log_dd(asuint64(a.hi), &lo);
    return dd::add(dd::fast_two_sum(hi, lo), a.lo / a.hi);
}

// 1/3, 1/5, ..., 1/15.
constexpr double odd_inverse[7] = {
    0x1.5555555555555p-2, 0x1.999999999999ap-3, 0x1.2492492492492p-3, 0x1.c71c71c71c71cp-4,
    0x1.745d1745d1746p-4, 0x1.3b13b13b13b14p-4, 0x1.1111111111111p-4,
};

// atanh(f) = f + f^3/3 + ... for |f| < 2^-4.5, to a relative 2^-70 or so.
DD atanh_series(DD f)
{
    double f2 = f.hi * f.hi;
    double q = odd_inverse[6];
    for (int i = 5; i >= 0; i--)
        q = q * f2 + odd_inverse[i];
    // f + f^3 q, with f^3 q exact enough as a double (it is below 2^-8 f).
    return dd::add(f, f.hi * f2 * q);
}

// log(1 + u) for a double-double u > -1.
DD log1p_dd(DD u)
{
    if (__builtin_fabs(u.hi) < 0x1p-4) {
        // 2 atanh(u / (2 + u)), which needs no logarithm of a value near 1.
        DD f = dd::div(u, dd::add(u, 2.0));
        DD t = atanh_series(f);
        return {2 * t.hi, 2 * t.lo};
    }
    return log_of(dd::add(u, 1.0));
}

} // namespace

double sinh(double x)
{
    double a = __builtin_fabs(x);
    double h = x < 0 || (x == 0 && __builtin_signbit(x)) ? -0.5 : 0.5;
    uint32_t ix = high_word(a);
    if (ix >= 0x7ff00000)
        return x + x;
    if (ix < 0x3e300000) {  // |x| < 2^-28: sinh x rounds to x
        if (x != 0)
            small_flags(x);
        return x;
    }
    if (a < 22.0) {
        // (t + t / (t + 1)) / 2 with t = e^a - 1: every term positive.
        DD t = expm1_dd(a);
        DD s = dd::add(t, dd::div(t, dd::add(t, 1.0)));
        return h * dd::rounded(s);
    }
    double r = half_exp(a);
    return x < 0 ? -r : r;
}

double cosh(double x)
{
    double a = __builtin_fabs(x);
    uint32_t ix = high_word(a);
    if (ix >= 0x7ff00000)
        return x * x;
    if (ix < 0x3e300000) {
        if (x != 0)
            force_eval(opaque(x) + 0x1p120);
        return 1.0;
    }
    if (a < 22.0) {
        // 1 + t^2 / (2 (1 + t)) with t = e^a - 1: no cancellation near 1.
        DD t = expm1_dd(a);
        DD e = dd::add(t, 1.0);
        DD q = dd::div(dd::mul(t, t), DD{2 * e.hi, 2 * e.lo});
        return dd::rounded(dd::add(q, 1.0));
    }
    return half_exp(a);
}

double tanh(double x)
{
    double a = __builtin_fabs(x);
    uint32_t ix = high_word(a);
    double s = __builtin_signbit(x) ? -1.0 : 1.0;
    if (ix >= 0x7ff00000)
        return x != x ? x + x : s;
    if (ix < 0x3c800000) {  // |x| < 2^-55
        if (x != 0)
            small_flags(x);
        return x;
    }
    double r;
    if (a < 22.0) {
        // t / (t + 2) with t = e^(2a) - 1.
        DD t = expm1_dd(2 * a);
        r = dd::rounded(dd::div(t, dd::add(t, 2.0)));
    } else {
        r = 1.0 - opaque(0x1p-1000);  // 1, inexact
    }
    return s * r;
}

double asinh(double x)
{
    double a = __builtin_fabs(x);
    uint32_t ix = high_word(a);
    if (ix >= 0x7ff00000)
        return x + x;
    if (ix < 0x3e300000) {
        if (x != 0)
            small_flags(x);
        return x;
    }
    DD r;
    if (a > 0x1p28) {
        // log(2a): a^2 + 1 rounds to a^2 well within the precision carried.
        r = dd::add(log_of(DD{a, 0.0}), ln2_dd);
    } else if (a > 2.0) {
        // log(a + sqrt(a^2 + 1)).
        DD q = dd::sqrt(dd::add(dd::two_prod(a, a), 1.0), vela::sqrt);
        r = log_of(dd::add(q, a));
    } else {
        // log1p(a + a^2 / (1 + sqrt(1 + a^2))).
        DD a2 = dd::two_prod(a, a);
        DD q = dd::add(dd::sqrt(dd::add(a2, 1.0), vela::sqrt), 1.0);
        r = log1p_dd(dd::add(dd::div(a2, q), a));
    }
    double v = dd::rounded(r);
    return __builtin_signbit(x) ? -v : v;
}

double acosh(double x)
{
    if (x != x)
        return x + x;
    if (x < 1.0)
        return invalid(__builtin_inf());
    if (x > 0x1p28) {
        if (x == __builtin_inf())
            return x;
        return dd::rounded(dd::add(log_of(DD{x, 0.0}), ln2_dd));
    }
    if (x > 2.0) {
        // log(x + sqrt(x^2 - 1)).
        DD q = dd::sqrt(dd::add(dd::two_prod(x, x), -1.0), vela::sqrt);
        return dd::rounded(log_of(dd::add(q, x)));
    }
    // log1p(t + sqrt(2t + t^2)) with t = x - 1, exact.
    double t = x - 1.0;
    if (t == 0)
        return 0.0;
    DD q = dd::sqrt(dd::add(dd::two_prod(t, t), 2 * t), vela::sqrt);
    return dd::rounded(log1p_dd(dd::add(q, t)));
}

double atanh(double x)
{
    double a = __builtin_fabs(x);
    uint32_t ix = high_word(a);
    if (x != x)
        return x + x;
    if (a > 1.0)
        return invalid(__builtin_inf());
    if (a == 1.0)
        return divzero(__builtin_signbit(x));
    if (ix < 0x3e300000) {
        if (x != 0)
            small_flags(x);
        return x;
    }
    DD r;
    if (a < 0x1p-5) {
        r = atanh_series(DD{a, 0.0});
    } else {
        // log1p(2a / (1 - a)) / 2; 1 - a is exact for a >= 1/2 and
        // carried as a double-double below.
        DD d = dd::two_sum(1.0, -a);
        DD u = dd::div(DD{2 * a, 0.0}, d);
        r = log1p_dd(u);
        r = {0.5 * r.hi, 0.5 * r.lo};
    }
    double v = dd::rounded(r);
    return __builtin_signbit(x) ? -v : v;
}

} // namespace vela

#define VELA_MATH_FAMILY(name)                                                           \
    VELA_EXPORT double name(double x) { return vela::name(x); }                          \
    VELA_EXPORT float name##f(float x) { return float(vela::name(double(x))); }          \
    VELA_EXPORT long double name##l(long double x) { return vela::name(double(x)); }

VELA_MATH_FAMILY(sinh)
VELA_MATH_FAMILY(cosh)
VELA_MATH_FAMILY(tanh)
VELA_MATH_FAMILY(asinh)
VELA_MATH_FAMILY(acosh)
VELA_MATH_FAMILY(atanh)
