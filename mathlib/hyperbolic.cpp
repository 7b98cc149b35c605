// sinh, cosh, tanh, asinh, acosh, atanh, from exp, expm1, log and log1p.
//
// The classic decompositions keep cancellation away: sinh and tanh of
// small arguments go through expm1, asinh and atanh through log1p, and
// the large-argument cases scale by e^(|x|/2) so that results just below
// the overflow threshold do not overflow early.
#include <math.h>
#include "mathlib/internal.h"

namespace vela {
namespace {

constexpr double ln2 = 0x1.62e42fefa39efp-1;
// Beyond this, e^|x| overflows but e^|x| / 2 may not.
constexpr double exp_overflow = 0x1.62e42fefa39efp+9;  // 709.78...

inline void small_flags(double x)
{
    if ((high_word(x) & 0x7ff00000) == 0)
        force_eval(opaque(x) * 0x1p-120);  // underflow for a subnormal
    else
        force_eval(opaque(x) + 0x1p120);  // inexact
}

// e^a / 2 for a >= 0 without overflowing before the result does.
inline double half_exp(double a)
{
    if (a < exp_overflow)
        return 0.5 * vela::exp(a);
    double e = vela::exp(0.5 * a);
    return (0.5 * e) * e;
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
        double t = vela::expm1(a);
        if (a < 1.0)
            return h * (2 * t - t * t / (t + 1));
        return h * (t + t / (t + 1));
    }
    return 2 * h * half_exp(a);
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
    if (a < 0.5 * ln2) {
        // 1 + (e^a - 1)^2 / (2 e^a): no cancellation near 1.
        double t = vela::expm1(a);
        return 1.0 + (t * t) / (2 * (1.0 + t));
    }
    if (a < 22.0) {
        double e = vela::exp(a);
        return 0.5 * e + 0.5 / e;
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
    if (a < 1.0) {
        double t = vela::expm1(-2 * a);
        r = -t / (t + 2);
    } else if (a < 22.0) {
        double t = vela::expm1(2 * a);
        r = 1.0 - 2 / (t + 2);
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
    double r;
    if (a > 0x1p28)
        r = vela::log(a) + ln2;
    else if (a > 2.0)
        r = vela::log(2 * a + 1 / (vela::sqrt(a * a + 1) + a));
    else {
        double t = a * a;
        r = vela::log1p(a + t / (1 + vela::sqrt(1 + t)));
    }
    return __builtin_signbit(x) ? -r : r;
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
        return vela::log(x) + ln2;
    }
    if (x > 2.0)
        return vela::log(2 * x - 1 / (x + vela::sqrt(x * x - 1)));
    double t = x - 1.0;  // exact
    return vela::log1p(t + vela::sqrt(2 * t + t * t));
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
    double r;
    if (a < 0.5)
        r = 0.5 * vela::log1p(2 * a + 2 * a * a / (1 - a));
    else
        r = 0.5 * vela::log1p(2 * a / (1 - a));
    return __builtin_signbit(x) ? -r : r;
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
