// atan, atan2, asin and acos from one kernel: the arctangent of a
// double-double quotient y/x, evaluated as
//     atan q = atan c + atan((q - c) / (1 + q c)),   c = i/64 nearest q,
// with atan c from a table of head and tail (mathlib/trig_data.h) and the
// odd series of atan d, |d| <= 1/128, summed to d^11 (truncation below
// 2^-70 relative).  The quotient and d are carried as double-doubles, so
// the result before its last rounding is good to about 2^-60 relative;
// asin and acos pass sqrt(1 - x^2) in as a double-double denominator.
#include <math.h>
#include "mathlib/consts_data.h"
#include "mathlib/trig_data.h"
#include "mathlib/internal.h"

namespace vela {
namespace {

struct DD {
    double hi, lo;
};

// atan(q + ql) for 0 <= q <= 1.
DD atan_dd(double q, double ql)
{
    int i = int(q * 64 + 0.5);
    double c = i * 0x1p-6;
    double d, dl;
    if (i == 0) {
        d = q, dl = ql;
    } else {
        double num = q - c;  // exact: q and c are within a factor of 2
        double p = q * c, pl = __builtin_fma(q, c, -p);
        double den = 1.0 + p;
        double denl = (1.0 - den) + p + (pl + ql * c);
        d = (num + ql) / den;
        dl = (__builtin_fma(-d, den, num) + ql - d * denl) / den;
    }
    double z = d * d;
    // atan d - d = d^3 (-1/3 + z/5 - z^2/7 + z^3/9 - z^4/11).
    double s = d * z * (-0x1.5555555555555p-2 + z * (0x1.999999999999ap-3 + z * (-0x1.2492492492492p-3 +
                         z * (0x1.c71c71c71c71cp-4 + z * -0x1.745d1745d1746p-4))));
    double ch = atan_table[i][0], cl = atan_table[i][1];
    double hi = ch + d;
    double lo = (ch - hi) + d + (cl + dl + s);
    if (i == 0) {
        hi = d;
        lo = dl + s;
    }
    return {hi, lo};
}

// k - (a.hi + a.lo) for a constant k = khi + klo larger than a.
inline DD sub_from(double khi, double klo, DD a)
{
    double hi = khi - a.hi;
    double lo = ((khi - hi) - a.hi) + (klo - a.lo);
    return {hi, lo};
}

// atan2(y + yl, x + xl) for y >= 0, any finite x, not both zero: the angle
// in [0, pi].
double atan2_dd(double y, double yl, double x, double xl)
{
    double ax = __builtin_fabs(x), axl = x < 0 ? -xl : xl;
    DD a;
    if (y <= ax) {
        double q = y / ax;
        double ql = (__builtin_fma(-q, ax, y) + yl - q * axl) / ax;
        a = atan_dd(q, ql);
    } else {
        double q = ax / y;
        double ql = (__builtin_fma(-q, y, ax) + axl - q * yl) / y;
        a = sub_from(pi_2_hi, pi_2_lo, atan_dd(q, ql));
    }
    if (x < 0)
        a = sub_from(pi_hi, pi_lo, a);
    return a.hi + a.lo;
}

inline void small_flags(double x)
{
    if ((high_word(x) & 0x7ff00000) == 0)
        force_eval(opaque(x) * 0x1p-120);
    else
        force_eval(opaque(x) + 0x1p120);
}

inline double with_sign(double r, bool neg) { return neg ? -r : r; }

// pi/2 and pi rounded, with the inexact flag of the rounding.
inline double pi_2_rounded() { return opaque(pi_2_hi) + pi_2_lo; }
inline double pi_rounded() { return opaque(pi_hi) + pi_lo; }

} // namespace

double atan(double x)
{
    double a = __builtin_fabs(x);
    uint32_t ix = high_word(a);
    bool neg = __builtin_signbit(x);
    if (ix >= 0x7ff00000) {
        if (x != x)
            return x + x;
        return with_sign(pi_2_rounded(), neg);
    }
    if (ix < 0x3e400000) {  // |x| < 2^-27: atan x rounds to x
        if (x != 0)
            small_flags(x);
        return x;
    }
    return with_sign(atan2_dd(a, 0, 1.0, 0), neg);
}

double atan2(double y, double x)
{
    if (x != x || y != y)
        return x + y;
    bool neg = __builtin_signbit(y);
    double ay = __builtin_fabs(y);
    if (ay == 0)  // +-0 or +-pi by the sign of x
        return with_sign(__builtin_signbit(x) ? pi_rounded() : 0.0, neg);
    if (x == 0)
        return with_sign(pi_2_rounded(), neg);
    if (__builtin_isinf(x)) {
        if (__builtin_isinf(ay))
            return with_sign(x > 0 ? opaque(pi_4_hi) + pi_4_lo : opaque(3 * pi_4_hi) + 3 * pi_4_lo, neg);
        return with_sign(x > 0 ? 0.0 : pi_rounded(), neg);
    }
    if (__builtin_isinf(ay))
        return with_sign(pi_2_rounded(), neg);
    // Keep the quotient in range: scale both by the same power of two when
    // either is near the ends of the exponent range.
    int ex = int(high_word(x) >> 20 & 0x7ff), ey = int(high_word(ay) >> 20);
    if (ex > 0x7fd || ey > 0x7fd)
        x *= 0.25, ay *= 0.25;
    else if (ex < 0x36a && ey < 0x36a)
        x *= 0x1p106, ay *= 0x1p106;
    return with_sign(atan2_dd(ay, 0, x, 0), neg);
}

namespace {

// sqrt(1 - x^2) as a double-double, for |x| < 1: 1 - x^2 = (1 - a)(1 + a).
DD sqrt_one_minus_square(double a)
{
    double b = 1.0 - a, bl = (1.0 - b) - a;
    double c = 1.0 + a, cl = (1.0 - c) + a;
    double s = b * c;
    double sl = __builtin_fma(b, c, -s) + (b * cl + bl * c);
    double h = vela::sqrt(s);
    double hl = (__builtin_fma(-h, h, s) + sl) / (2 * h);
    return {h, hl};
}

} // namespace

double asin(double x)
{
    double a = __builtin_fabs(x);
    bool neg = __builtin_signbit(x);
    if (!(a <= 1.0))
        return invalid(x);  // |x| > 1 or NaN
    if (a == 1.0)
        return with_sign(pi_2_rounded(), neg);
    if (high_word(a) < 0x3e400000) {
        if (x != 0)
            small_flags(x);
        return x;
    }
    DD h = sqrt_one_minus_square(a);
    return with_sign(atan2_dd(a, 0, h.hi, h.lo), neg);
}

double acos(double x)
{
    double a = __builtin_fabs(x);
    if (!(a <= 1.0))
        return invalid(x);
    if (x == 1.0)
        return 0.0;
    if (x == -1.0)
        return pi_rounded();
    if (high_word(a) < 0x3c600000)  // |x| < 2^-57: pi/2, inexact
        return pi_2_rounded();
    DD h = sqrt_one_minus_square(a);
    return atan2_dd(h.hi, h.lo, x, 0);
}

} // namespace vela

VELA_EXPORT double atan(double x) { return vela::atan(x); }
VELA_EXPORT float atanf(float x) { return float(vela::atan(double(x))); }
VELA_EXPORT long double atanl(long double x) { return vela::atan(double(x)); }
VELA_EXPORT double asin(double x) { return vela::asin(x); }
VELA_EXPORT float asinf(float x) { return float(vela::asin(double(x))); }
VELA_EXPORT long double asinl(long double x) { return vela::asin(double(x)); }
VELA_EXPORT double acos(double x) { return vela::acos(x); }
VELA_EXPORT float acosf(float x) { return float(vela::acos(double(x))); }
VELA_EXPORT long double acosl(long double x) { return vela::acos(double(x)); }
VELA_EXPORT double atan2(double y, double x) { return vela::atan2(y, x); }
VELA_EXPORT float atan2f(float y, float x) { return float(vela::atan2(double(y), double(x))); }
VELA_EXPORT long double atan2l(long double y, long double x) { return vela::atan2(double(y), double(x)); }
