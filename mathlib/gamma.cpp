// lgamma, lgamma_r, tgamma and their float and long double forms.
//
// For x > 0: Stirling's series for x >= 12, with (x - 1/2) log x - x
// carried as a double-double; in [1.5, 2.5] the Taylor series of
// lgamma(2 + t); elsewhere below 12 the recurrence Gamma(x + 1) = x Gamma(x)
// moves the argument into [1.5, 2.5], with the product of the factors kept
// as a double-double.  For x < 0 the reflection formula
//     Gamma(x) = -pi / (x sin(pi x) Gamma(-x))
// with sin(pi x) from the reduced argument x - round(x), which is exact.
// tgamma exponentiates double-double logarithms with the double-double exp,
// so that results near the overflow and underflow thresholds keep their
// accuracy.  Poles raise divide-by-zero; negative integers in tgamma and
// -infinity raise invalid.  Mathematical functions never set errno; only
// the public signgam is written, by lgamma.
#include <math.h>
#include "mathlib/consts_data.h"
#include "mathlib/data.h"
#include "mathlib/dd.h"
#include "mathlib/internal.h"
#include "mathlib/trig.h"

namespace vela {

double log_dd(uint64_t ix, double *lo);

namespace {

struct DD {
    double hi, lo;
};

constexpr double stirling_start = 12.0;
// Below this magnitude Gamma(x) = 1/x - Euler's constant + O(x) is 1/x to
// far below an ulp of log|Gamma x|, on either side of zero.
constexpr double gamma_tiny = 0x1p-70;
// log pi - log_pi, the rest of the constant beyond its double.
constexpr double log_pi_tail = 0x1.7abf2ad8d5088p-57;
constexpr double tgamma_overflow = 0x1.573fae561f647p+7;  // 171.62437695630272

// lgamma(2 + t), |t| <= 1/2.
DD lgamma_near2(double t)
{
    double p = lgamma2_poly[28];
    for (int k = 27; k >= 0; k--)
        p = lgamma2_poly[k] + t * p;
    double a = t * lgamma2_slope[0];
    double al = __builtin_fma(t, lgamma2_slope[0], -a) + t * lgamma2_slope[1] + t * t * p;
    // Renormalised (|al| < |a| / 2 here), as exp_parts wants a tiny tail.
    double h = a + al;
    return {h, (a - h) + al};
}

// log(x) as a double-double, x positive and normal.
inline DD log2d(double x)
{
    double lo;
    double hi = log_dd(asuint64(x), &lo);
    return {hi, lo};
}

// lgamma x for x >= 12.
DD lgamma_stirling(double x)
{
    if (x > 0x1p1000)  // x (log x - 1), overflowing cleanly near the top
        return {x * (vela::log(x) - 1.0), 0.0};
    DD l = log2d(x);
    double t = x - 0.5;
    double p = t * l.hi;
    double pl = __builtin_fma(t, l.hi, -p) + t * l.lo;
    double s = p - x;
    double sl = ((p - s) - x) + pl;
    double s2 = s + half_log_2pi[0];
    sl += ((s - s2) + half_log_2pi[0]) + half_log_2pi[1];
    double y = 1.0 / x, z = y * y;
    double ser = stirling[8];
    for (int k = 7; k >= 0; k--)
        ser = stirling[k] + z * ser;
    sl += y * ser;
    double h = s2 + sl;
    return {h, (s2 - h) + sl};
}

// The product (x - 1)(x - 2) ... (x - k) as a double-double.
DD falling(double x, int k)
{
    double ph = 1.0, pl = 0.0;
    for (int i = 1; i <= k; i++) {
        double a = x - i;  // exact: x < 12
        double h = ph * a;
        pl = __builtin_fma(ph, a, -h) + pl * a;
        ph = h;
    }
    return {ph, pl};
}

// The product x (x + 1) ... (x + k - 1) as a double-double, for x < 1.
DD rising(double x, int k)
{
    double ph = 1.0, pl = 0.0;
    for (int i = 0; i < k; i++) {
        double a = x + i;
        double al = i ? (i - a) + x : 0.0;  // the rounding error, i >= x
        double h = ph * a;
        pl = __builtin_fma(ph, a, -h) + pl * a + ph * al;
        ph = h;
    }
    return {ph, pl};
}

inline DD dd_add(DD a, DD b)
{
    double s = a.hi + b.hi;
    double bb = s - a.hi;
    double e = (a.hi - (s - bb)) + (b.hi - bb);
    e += a.lo + b.lo;
    double h = s + e;
    return {h, (s - h) + e};
}

// lgamma x for finite x > 0, as a double-double.
DD lgamma_positive(double x)
{
    if (x >= stirling_start)
        return lgamma_stirling(x);
    if (x < gamma_tiny)
        return {-vela::log(x), 0.0};
    if (x < 1.5) {
        // lgamma x = lgamma(x + k) - log(x (x + 1) ...) with x + k in
        // [1.5, 2.5]; for x < 1/2, k = 2.  The series takes t = x + k - 2,
        // formed exactly.
        int k = x < 0.5 ? 2 : 1;
        DD p = rising(x, k);
        DD l = log2d(p.hi);
        l.lo += p.lo / p.hi;
        DD g = lgamma_near2(k == 1 ? x - 1.0 : x);
        return dd_add(g, {-l.hi, -l.lo});
    }
    if (x <= 2.5)
        return lgamma_near2(x - 2);
    int k = int(x - 1.5);
    DD p = falling(x, k);
    DD l = log2d(p.hi);
    l.lo += p.lo / p.hi;
    return dd_add(l, lgamma_near2(x - k - 2));
}

// |sin(pi x)| for finite non-integer x, from r = x - round(x) (exact), and
// whether sin(pi x) is negative.
double sinpi_abs(double x, bool *negative)
{
    double n = vela::rint(x);  // any mode: |r| <= 1 is enough below
    double r = x - n;
    if (r > 0.5)
        r -= 1.0, n += 1.0;
    else if (r < -0.5)
        r += 1.0, n -= 1.0;
    // sin(pi x) = (-1)^n sin(pi r); n is even when |n| >= 2^53.
    double half = n * 0.5;
    bool odd = half != vela::trunc(half);
    *negative = (r < 0) != odd;
    double a = __builtin_fabs(r);
    if (a > 0.25)
        a = 0.5 - a;  // sin(pi a) = cos(pi (1/2 - a)); exact
    double h = a * pi_hi;
    double l = __builtin_fma(a, pi_hi, -h) + a * pi_lo;
    return __builtin_fabs(r) > 0.25 ? cos_kernel(h, l) : sin_kernel(h, l);
}

// log |Gamma(x)| = log pi - log(a s) - lgamma(a) for x = -a < 0, with
// s = |sin(pi x)| and g = lgamma(a), as a double-double.
DD log_reflection(double a, double s, DD g)
{
    double p = a * s, pl = __builtin_fma(a, s, -p);
    DD l = log2d(p);
    l.lo += pl / p;
    DD t = dd_add({log_pi, log_pi_tail}, {-l.hi, -l.lo});
    return dd_add(t, {-g.hi, -g.lo});
}

inline bool is_integer(double x) { return vela::trunc(x) == x; }

} // namespace

// lgamma x = hi + *lo for finite x > 0 (used by the Bessel functions).
double lgamma_positive_dd(double x, double *lo)
{
    DD r = lgamma_positive(x);
    *lo = r.lo;
    return r.hi;
}

// lgamma x with the sign of Gamma x in *sign.
double lgamma_r(double x, int *sign)
{
    *sign = 1;
    if (x != x)
        return x + x;
    if (__builtin_isinf(x))
        return x * x;  // +infinity for either
    if (x == 0) {
        *sign = __builtin_signbit(x) ? -1 : 1;
        return divzero(0);
    }
    if (x > 0) {
        DD r = lgamma_positive(x);
        return r.hi + r.lo;
    }
    if (is_integer(x))
        return divzero(0);  // a pole
    if (x > -gamma_tiny) {
        // Gamma x is about 1/x < 0.  The reflection below would square x,
        // and x^2 loses its bits and then underflows to 0 below 2^-511.
        *sign = -1;
        return -vela::log(-x);
    }
    // log|Gamma x| = log pi - log|x sin(pi x)| - lgamma(-x).
    bool neg;
    double s = sinpi_abs(x, &neg);
    *sign = neg ? -1 : 1;  // -pi / (x sin(pi x)) with x < 0 has the sign of sin
    DD t = log_reflection(-x, s, lgamma_positive(-x));
    return t.hi + t.lo;
}

namespace {

// Gamma x = m 2^k for -12 < x < 12, x not an integer and not tiny: the
// recurrence moves the argument to 2 + t with |t| <= 1/2, which is exact
// (x + i is exact whenever |x + i| <= |x|), and the product of the factors,
// the exponential and the quotient are kept in double-double, so that only
// the final rounding remains; negative x need no sine this way.
dd::DD gamma_moved(double x, int *k)
{
    if (x >= 2.5) {
        int n = int(x - 1.5);
        DD f = falling(x, n);
        DD g = lgamma_near2(x - n - 2);
        return dd::mul(dd::add(exp_parts(g.hi, g.lo, k), 1.0), dd::DD{f.hi, f.lo});
    }
    int n = x >= 1.5 ? 0 : int(2.5 - x);
    dd::DD r = {1.0, 0.0};
    for (int i = 0; i < n; i++)
        r = dd::mul(r, dd::two_sum(x, double(i)));
    DD g = lgamma_near2(x + double(n - 2));
    return dd::div(dd::add(exp_parts(g.hi, g.lo, k), 1.0), r);
}

// Gamma x for finite x > 0 below the overflow threshold.
double tgamma_positive(double x)
{
    if (x < 0x1p-54)
        return 1.0 / x;  // 1/x - Euler's constant, rounded
    int k;
    if (x >= stirling_start) {
        DD l = lgamma_stirling(x);
        return dd::scale(dd::rounded(dd::add(exp_parts(l.hi, l.lo, &k), 1.0)), k);
    }
    dd::DD m = gamma_moved(x, &k);
    return dd::scale(dd::rounded(m), k);
}

} // namespace

double tgamma(double x)
{
    if (x != x)
        return x + x;
    if (x == __builtin_inf())
        return x;
    if (x == 0)
        return divzero(__builtin_signbit(x));
    if (x > 0) {
        if (x > tgamma_overflow)
            return overflow(0);
        return tgamma_positive(x);
    }
    if (__builtin_isinf(x) || is_integer(x))
        return invalid(__builtin_inf());
    if (x > -0x1p-54)
        return 1.0 / x;
    double a = -x;
    if (a < stirling_start) {
        int k;
        dd::DD m = gamma_moved(x, &k);
        return dd::scale(dd::rounded(m), k);
    }
    bool neg;
    double s = sinpi_abs(x, &neg);
    // Gamma x = -pi / (x sin(pi x) Gamma(-x)); with x < 0 its sign is that
    // of sin(pi x).
    uint64_t sign = neg ? 0x8000000000000000ull : 0;
    if (a > 200.0)
        return underflow(sign != 0);
    // exp(log pi - log(|x| s) - lgamma(-x)), all in double-double.
    DD t = log_reflection(a, s, lgamma_stirling(a));
    int k;
    double m = dd::scale(dd::rounded(dd::add(exp_parts(t.hi, t.lo, &k), 1.0)), k);
    return sign ? -m : m;
}

} // namespace vela

extern "C" {
VELA_PUBLIC int signgam;
}

VELA_EXPORT double lgamma_r(double x, int *sign) { return vela::lgamma_r(x, sign); }
VELA_EXPORT float lgammaf_r(float x, int *sign) { return float(vela::lgamma_r(double(x), sign)); }
VELA_EXPORT long double lgammal_r(long double x, int *sign) { return vela::lgamma_r(double(x), sign); }
VELA_EXPORT double lgamma(double x) { return vela::lgamma_r(x, &signgam); }
VELA_EXPORT float lgammaf(float x) { return float(vela::lgamma_r(double(x), &signgam)); }
VELA_EXPORT long double lgammal(long double x) { return vela::lgamma_r(double(x), &signgam); }
VELA_ALIAS(lgamma, gamma);
VELA_ALIAS(lgammaf, gammaf);
VELA_EXPORT double tgamma(double x) { return vela::tgamma(x); }
VELA_EXPORT float tgammaf(float x) { return float(vela::tgamma(double(x))); }
VELA_EXPORT long double tgammal(long double x) { return vela::tgamma(double(x)); }
