// Bessel functions of the first and second kind: j0, j1, jn, y0, y1, yn.
//
// Up to |x| = 25 the power series are summed in double-double, which
// absorbs their cancellation (the largest term is about 2^23 times the
// result at 25):
//     J_n(x) = sum (-1)^k (x/2)^(2k+n) / (k! (n+k)!),
//     Y_0(x) = (2/pi) (log(x/2) + gamma) J_0(x)
//              + (2/pi) sum_{k>=1} (-1)^(k+1) H_k (x/2)^(2k) / (k!)^2,
//     Y_1(x) = (2/pi) (log(x/2) + gamma) J_1(x) - 2/(pi x)
//              - (1/pi) sum_{k>=0} (-1)^k (H_k + H_(k+1)) (x/2)^(2k+1) / (k! (k+1)!),
// with H_k the harmonic numbers.  Beyond, Hankel's asymptotic expansion
//     J_n = sqrt(2/(pi x)) (P cos chi - Q sin chi),
//     Y_n = sqrt(2/(pi x)) (P sin chi + Q cos chi),   chi = x - (n/2 + 1/4) pi,
// whose terms fall below 2^-60 long before they start growing; cos chi and
// sin chi come from sin x and cos x, with the sum that cancels recomputed
// from cos 2x.  jn and yn of higher orders: the series when n >= |x| or
// |x| <= 25, else the forward recurrence (stable for Y always, and for J
// while n < x).  The double-double sums are exact only when rounding to
// nearest, so the functions compute in that mode whatever the caller's.
#include <math.h>
#include "mathlib/consts_data.h"
#include "mathlib/data.h"
#include "mathlib/internal.h"

namespace vela {

double log_dd(uint64_t ix, double *lo);
double exp_dd(double x, double xtail, uint64_t sign);
double lgamma_positive_dd(double x, double *lo);

namespace {

struct DD {
    double hi, lo;
};

inline DD two_sum(double a, double b)
{
    double s = a + b, bb = s - a;
    return {s, (a - (s - bb)) + (b - bb)};
}
inline DD add(DD a, DD b)
{
    DD s = two_sum(a.hi, b.hi);
    double e = s.lo + a.lo + b.lo;
    double h = s.hi + e;
    return {h, (s.hi - h) + e};
}
inline DD mul(DD a, DD b)
{
    double p = a.hi * b.hi;
    double e = __builtin_fma(a.hi, b.hi, -p) + (a.hi * b.lo + a.lo * b.hi);
    double h = p + e;
    return {h, (p - h) + e};
}
inline DD mul_d(DD a, double b) { return mul(a, {b, 0.0}); }
inline DD div_d(DD a, double b)
{
    double q = a.hi / b;
    double r = __builtin_fma(-q, b, a.hi) + a.lo;
    double ql = r / b;
    double h = q + ql;
    return {h, (q - h) + ql};
}
inline DD neg(DD a) { return {-a.hi, -a.lo}; }

constexpr double series_limit = 25.0;
// 2/pi and 1/pi as double-doubles.
constexpr DD two_over_pi = {0x1.45f306dc9c883p-1, -0x1.6b01ec5417056p-55};
constexpr DD one_over_pi = {0x1.45f306dc9c883p-2, -0x1.6b01ec5417056p-56};

// (x/2)^n / n! as a double-double, x > 0.
DD leading_term(double x, int n)
{
    if (n == 0)
        return {1.0, 0.0};
    if (n <= 20 && x <= 2 * series_limit) {
        DD t = {1.0, 0.0};
        double h = 0.5 * x;  // exact
        for (int i = 1; i <= n; i++)
            t = div_d(mul_d(t, h), double(i));
        return t;
    }
    // exp(n log(x/2) - lgamma(n + 1)).
    double llo;
    double lhi = log_dd(asuint64(0.5 * x), &llo);
    DD a = mul_d({lhi, llo}, double(n));
    double glo;
    double ghi = lgamma_positive_dd(double(n) + 1.0, &glo);
    DD e = add(a, {-ghi, -glo});
    return {exp_dd(e.hi, e.lo, 0), 0.0};
}

// J_n(x) by its series, x > 0.
DD j_series(int n, double x)
{
    DD t = leading_term(x, n);
    DD q = {0.25 * x * x, __builtin_fma(0.25 * x, x, -0.25 * x * x)};  // (x/2)^2
    DD sum = t;
    for (int k = 1; k < 400; k++) {
        t = neg(div_d(mul(t, q), double(k) * double(n + k)));
        sum = add(sum, t);
        if (__builtin_fabs(t.hi) < 0x1p-110 * __builtin_fabs(sum.hi) && double(k) * k > q.hi)
            break;
    }
    return sum;
}

// log(x/2) + Euler's constant, as a double-double.
DD log_half_plus_gamma(double x)
{
    double lo;
    double hi = log_dd(asuint64(0.5 * x), &lo);
    // Euler's constant = 1 - (1 - gamma), from the lgamma slope at 2.
    DD g = add({1.0, 0.0}, {-lgamma2_slope[0], -lgamma2_slope[1]});
    return add({hi, lo}, g);
}

DD y0_series(double x)
{
    DD q = {0.25 * x * x, __builtin_fma(0.25 * x, x, -0.25 * x * x)};
    DD t = {1.0, 0.0}, sum = {0.0, 0.0};
    DD h = {0.0, 0.0};
    for (int k = 1; k < 400; k++) {
        t = neg(div_d(mul(t, q), double(k) * double(k)));  // (-1)^k (x/2)^2k / k!^2
        h = add(h, div_d({1.0, 0.0}, double(k)));
        DD term = neg(mul(t, h));
        sum = add(sum, term);
        if (__builtin_fabs(term.hi) < 0x1p-110 * (__builtin_fabs(sum.hi) + 1.0) && double(k) * k > q.hi)
            break;
    }
    DD j = j_series(0, x);
    DD r = add(mul(log_half_plus_gamma(x), j), sum);
    return mul(r, two_over_pi);
}

DD y1_series(double x)
{
    DD q = {0.25 * x * x, __builtin_fma(0.25 * x, x, -0.25 * x * x)};
    DD t = {0.5 * x, 0.0};  // (x/2)^(2k+1) / (k! (k+1)!) at k = 0
    DD hk = {0.0, 0.0}, hk1 = {1.0, 0.0};
    DD sum = t;  // (H_0 + H_1) t = t
    for (int k = 1; k < 400; k++) {
        t = neg(div_d(mul(t, q), double(k) * double(k + 1)));
        hk = hk1;
        hk1 = add(hk1, div_d({1.0, 0.0}, double(k + 1)));
        DD term = mul(t, add(hk, hk1));
        sum = add(sum, term);
        if (__builtin_fabs(term.hi) < 0x1p-110 * (__builtin_fabs(sum.hi) + 1.0) && double(k) * k > q.hi)
            break;
    }
    DD j = j_series(1, x);
    DD r = mul(mul(log_half_plus_gamma(x), j), two_over_pi);
    r = add(r, neg(div_d(two_over_pi, x)));
    return add(r, neg(mul(sum, one_over_pi)));
}

// Hankel's P and Q for order n (0 or 1), x > 25.
void hankel(int n, double x, double *p, double *q)
{
    double mu = 4.0 * n * n;
    double z = 1.0 / (8.0 * x);
    double term = 1.0, ps = 1.0, qs = 0.0;
    for (int k = 1; k < 60; k++) {
        double odd = 2 * k - 1;
        term *= (mu - odd * odd) * z / k;
        if (k & 1)
            qs += (k & 2) ? -term : term;
        else
            ps += (k & 2) ? -term : term;
        if (__builtin_fabs(term) < 0x1p-60)
            break;
    }
    *p = ps, *q = qs;
}

// cos chi and sin chi for chi = x - (n/2 + 1/4) pi, n = 0 or 1.
void chi_cos_sin(int n, double x, double *cc, double *ss)
{
    double s, c;
    vela::sincos(x, &s, &c);
    // cos(x - pi/4) = (c + s)/sqrt2, sin(x - pi/4) = (s - c)/sqrt2; when a
    // sum cancels, take it from (c + s)(c - s) = cos 2x.
    double sum = c + s, dif = s - c;
    if (s * c < 0) {
        double z = -vela::cos(x + x);  // -(c^2 - s^2) = (s - c)(s + c)
        sum = z / dif;
    } else {
        double z = -vela::cos(x + x);
        dif = z / sum;
    }
    constexpr double rsqrt2 = 0x1.6a09e667f3bcdp-1;
    if (n == 0) {
        *cc = sum * rsqrt2, *ss = dif * rsqrt2;
    } else {  // chi = x - 3pi/4 = (x - pi/4) - pi/2
        *cc = dif * rsqrt2, *ss = -sum * rsqrt2;
    }
}

double j01_large(int n, double x)
{
    double p, q, cc, ss;
    hankel(n, x, &p, &q);
    chi_cos_sin(n, x, &cc, &ss);
    return vela::sqrt(two_over_pi.hi / x) * (p * cc - q * ss);
}

double y01_large(int n, double x)
{
    double p, q, cc, ss;
    hankel(n, x, &p, &q);
    chi_cos_sin(n, x, &cc, &ss);
    return vela::sqrt(two_over_pi.hi / x) * (p * ss + q * cc);
}

} // namespace

double j0(double x)
{
    NearestRounding nearest;
    double a = __builtin_fabs(x);
    if (x != x)
        return x + x;
    if (__builtin_isinf(x))
        return 0.0;
    if (a < 0x1p-27)
        return 1.0 - opaque(a) * a;  // 1 - x^2/4 rounds to 1, inexact unless 0
    if (a <= series_limit) {
        DD r = j_series(0, a);
        return r.hi + r.lo;
    }
    return j01_large(0, a);
}

double j1(double x)
{
    NearestRounding nearest;
    double a = __builtin_fabs(x);
    if (x != x)
        return x + x;
    if (__builtin_isinf(x))
        return __builtin_signbit(x) ? -0.0 : 0.0;
    if (a == 0)
        return x;
    if (a < 0x1p-54)
        return 0.5 * x;  // underflows only for a subnormal result
    double r;
    if (a <= series_limit) {
        DD d = j_series(1, a);
        r = d.hi + d.lo;
    } else {
        r = j01_large(1, a);
    }
    return __builtin_signbit(x) ? -r : r;
}

double y0(double x)
{
    NearestRounding nearest;
    if (x != x)
        return x + x;
    if (x < 0)
        return invalid(__builtin_inf());
    if (x == 0)
        return divzero(1);
    if (__builtin_isinf(x))
        return 0.0;
    if (x <= series_limit) {
        DD r = y0_series(x);
        return r.hi + r.lo;
    }
    return y01_large(0, x);
}

double y1(double x)
{
    NearestRounding nearest;
    if (x != x)
        return x + x;
    if (x < 0)
        return invalid(__builtin_inf());
    if (x == 0)
        return divzero(1);
    if (__builtin_isinf(x))
        return 0.0;
    if (x < 0x1p-1020)
        return -two_over_pi.hi / opaque(x);  // -2/(pi x), overflowing
    if (x <= series_limit) {
        DD r = y1_series(x);
        return r.hi + r.lo;
    }
    return y01_large(1, x);
}

double jn(int n, double x)
{
    NearestRounding nearest;
    bool flip = false;
    if (n < 0) {
        n = -n;  // J_-n = (-1)^n J_n (n = INT_MIN wraps to itself: treated as even)
        flip = n & 1;
    }
    if (n == 0)
        return flip ? -j0(x) : j0(x);
    if (n == 1)
        return flip ? -j1(x) : j1(x);
    if (x != x)
        return x + x;
    double a = __builtin_fabs(x);
    bool odd_neg = __builtin_signbit(x) && (n & 1);  // J_n(-x) = (-1)^n J_n(x)
    double r;
    if (__builtin_isinf(x) || a == 0) {
        r = 0.0;
    } else if (a <= series_limit || double(n) >= a) {
        DD d = j_series(n, a);
        r = d.hi + d.lo;
    } else {
        double p = j0(a), c = j1(a);
        for (int k = 1; k < n; k++) {
            double t = (2.0 * k / a) * c - p;
            p = c, c = t;
        }
        r = c;
    }
    return (flip != odd_neg) ? -r : r;
}

double yn(int n, double x)
{
    NearestRounding nearest;
    bool flip = false;
    if (n < 0) {
        n = -n;
        flip = n & 1;
    }
    if (n == 0)
        return y0(x);
    double r;
    if (n == 1) {
        r = y1(x);
    } else {
        if (x != x)
            return x + x;
        if (x < 0)
            return invalid(__builtin_inf());
        if (x == 0)
            return divzero(1);
        if (__builtin_isinf(x))
            return 0.0;
        double p = y0(x), c = y1(x);
        for (int k = 1; k < n && !__builtin_isinf(c); k++) {
            double t = (2.0 * k / x) * c - p;
            p = c, c = t;
        }
        r = c;
    }
    return flip ? -r : r;
}

} // namespace vela

VELA_EXPORT double j0(double x) { return vela::j0(x); }
VELA_EXPORT double j1(double x) { return vela::j1(x); }
VELA_EXPORT double jn(int n, double x) { return vela::jn(n, x); }
VELA_EXPORT double y0(double x) { return vela::y0(x); }
VELA_EXPORT double y1(double x) { return vela::y1(x); }
VELA_EXPORT double yn(int n, double x) { return vela::yn(n, x); }
VELA_EXPORT float j0f(float x) { return float(vela::j0(x)); }
VELA_EXPORT float j1f(float x) { return float(vela::j1(x)); }
VELA_EXPORT float jnf(int n, float x) { return float(vela::jn(n, x)); }
VELA_EXPORT float y0f(float x) { return float(vela::y0(x)); }
VELA_EXPORT float y1f(float x) { return float(vela::y1(x)); }
VELA_EXPORT float ynf(int n, float x) { return float(vela::yn(n, x)); }
