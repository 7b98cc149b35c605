// sin, cos, tan and sincos: the reduction of trig_reduce.cpp and three
// polynomial kernels on [-pi/4, pi/4] (mathlib/trig_data.h, generated).
// The float versions have their own short reduction and kernels in
// double (see below); tanf rounds the double tan.
#include <math.h>
#include "mathlib/trig.h"
#include "mathlib/trig_data.h"

namespace vela {

// sin(x + y) = sin x + y cos x: x + x^3 S(z) + y (1 - z/2), summed so that
// x is added last.
double sin_kernel(double x, double y)
{
    const double *S = sin_poly;
    double z = x * x, w = z * z, v = z * x;
    double r = S[1] + z * (S[2] + z * S[3]) + z * w * (S[4] + z * S[5]);
    if (y == 0)
        return x + v * (S[0] + z * r);
    return x - ((z * (0.5 * y - v * r) - y) - v * S[0]);
}

// cos(x + y) = cos x - y sin x: 1 - z/2 + z^2 C(z) - x y.  1 - z/2 is split
// as w = 1 - z/2 rounded plus its exact error, so that the result is
// within half an ulp plus a small fraction.
double cos_kernel(double x, double y)
{
    const double *C = cos_poly;
    double z = x * x, w = z * z;
    double r = z * (C[0] + z * (C[1] + z * C[2])) + w * w * (C[3] + z * (C[4] + z * C[5]));
    r = z * r;
    double hz = 0.5 * z;
    double one_minus = 1.0 - hz;
    return one_minus + (((1.0 - one_minus) - hz) + (r - x * y));
}

// tan(x + y), or -1/tan(x + y) when odd.  Beyond 0.6745 the argument is
// folded: tan x = (1 - t) / (1 + t) with t = tan(pi/4 - x), which keeps the
// polynomial short and the result accurate, since 2t/(1 + t) is small
// against 1.
double tan_kernel(double x, double y, bool odd)
{
    const double *T = tan_poly;
    bool big = __builtin_fabs(x) >= 0.6745;
    bool neg = false;
    if (big) {
        if (x < 0)
            x = -x, y = -y, neg = true;
        x = (pio4_hi - x) + (pio4_lo - y);
        y = 0;
    }
    double z = x * x, w = z * z;
    double p = T[1] + z * T[2] + w * (T[3] + z * T[4]) + w * w * (T[5] + z * T[6] + w * (T[7] + z * T[8])) +
               w * w * w * w * (T[9] + z * T[10] + w * (T[11] + z * T[12]));
    // tan(x + y) = x + (x^3 T(z) + y (1 + x^2)).
    double tail = x * z * (T[0] + z * p) + y * (1.0 + z);
    double th = x + tail;
    double tl = tail - (th - x);
    if (big) {
        double t = th + tl;
        double r = odd ? -(1.0 + 2.0 * (t / (1.0 - t))) : 1.0 - 2.0 * (t / (1.0 + t));
        return neg ? -r : r;
    }
    if (!odd)
        return th;
    // -1/(th + tl): a = -1/th, then one correction step with the residual
    // 1 + a (th + tl), formed with a fused product.
    double a = -1.0 / th;
    double e = __builtin_fma(a, th, 1.0) + a * tl;
    return a + a * e;
}

namespace {

// Raises what a tiny argument returned as the result requires: underflow
// for a subnormal, inexact for a normal non-zero value.
inline void tiny_flags(double x)
{
    if ((high_word(x) & 0x7ff00000) == 0)
        force_eval(opaque(x) * 0x1p-120);
    else
        force_eval(opaque(x) + 0x1p120);
}

} // namespace

double sin(double x)
{
    uint32_t ix = high_word(x) & 0x7fffffff;
    if (ix <= 0x3fe921fb) {  // |x| <= ~pi/4
        if (ix < 0x3e500000) {  // |x| < 2^-26: sin x rounds to x
            if (x != 0)
                tiny_flags(x);
            return x;
        }
        return sin_kernel(x, 0.0);
    }
    if (ix >= 0x7ff00000)
        return x - x;
    double y[2];
    switch (rem_pio2(x, y) & 3) {
    case 0: return sin_kernel(y[0], y[1]);
    case 1: return cos_kernel(y[0], y[1]);
    case 2: return -sin_kernel(y[0], y[1]);
    default: return -cos_kernel(y[0], y[1]);
    }
}

double cos(double x)
{
    uint32_t ix = high_word(x) & 0x7fffffff;
    if (ix <= 0x3fe921fb) {
        if (ix < 0x3e46a09e) {  // |x| < 2^-27 sqrt 2: cos x rounds to 1
            if (x != 0)
                force_eval(opaque(x) + 0x1p120);
            return 1.0;
        }
        return cos_kernel(x, 0.0);
    }
    if (ix >= 0x7ff00000)
        return x - x;
    double y[2];
    switch (rem_pio2(x, y) & 3) {
    case 0: return cos_kernel(y[0], y[1]);
    case 1: return -sin_kernel(y[0], y[1]);
    case 2: return -cos_kernel(y[0], y[1]);
    default: return sin_kernel(y[0], y[1]);
    }
}

double tan(double x)
{
    uint32_t ix = high_word(x) & 0x7fffffff;
    if (ix <= 0x3fe921fb) {
        if (ix < 0x3e400000) {  // |x| < 2^-27
            if (x != 0)
                tiny_flags(x);
            return x;
        }
        return tan_kernel(x, 0.0, false);
    }
    if (ix >= 0x7ff00000)
        return x - x;
    double y[2];
    int n = rem_pio2(x, y);
    return tan_kernel(y[0], y[1], n & 1);
}

void sincos(double x, double *s, double *c)
{
    uint32_t ix = high_word(x) & 0x7fffffff;
    if (ix <= 0x3fe921fb) {
        if (ix < 0x3e46a09e) {
            if (x != 0)
                tiny_flags(x);
            *s = x;
            *c = 1.0;
            return;
        }
        *s = sin_kernel(x, 0.0);
        *c = cos_kernel(x, 0.0);
        return;
    }
    if (ix >= 0x7ff00000) {
        *s = *c = x - x;
        return;
    }
    double y[2];
    int n = rem_pio2(x, y);
    double sn = sin_kernel(y[0], y[1]), cs = cos_kernel(y[0], y[1]);
    switch (n & 3) {
    case 0: *s = sn, *c = cs; break;
    case 1: *s = cs, *c = -sn; break;
    case 2: *s = -sn, *c = -cs; break;
    default: *s = -cs, *c = sn; break;
    }
}

namespace {

// The float functions: the reduction in double (one 33-bit piece of pi/2
// and its tail suffice for the 24-bit arguments below 2^20 pi/2, whose
// distance to a multiple of pi/2 is never below about 2^-30 of them), and
// the first five terms of the double kernels, which leave a truncation
// error below 2^-36 relative on [-pi/4, pi/4]; the double result is then
// rounded once.
inline double sinf_kernel(double x)
{
    const double *S = sin_poly;
    double z = x * x;
    return x + x * z * (S[0] + z * (S[1] + z * (S[2] + z * (S[3] + z * S[4]))));
}

inline double cosf_kernel(double x)
{
    const double *C = cos_poly;
    double z = x * x;
    return 1.0 - 0.5 * z + z * z * (C[0] + z * (C[1] + z * (C[2] + z * (C[3] + z * C[4]))));
}

// x = n pi/2 + r for a finite float x beyond pi/4.
inline int rem_pio2f(float xf, double *r)
{
    double x = xf;
    if (VELA_UNLIKELY((asuint(xf) & 0x7fffffff) >= 0x49c90fdb)) {  // |x| >= 2^20 pi/2
        double y[2];
        int n = rem_pio2_large(x, y);
        *r = y[0] + y[1];
        return n;
    }
    double fn = nearest_quadrant(x * inv_pio2);
    *r = (x - fn * pio2_1) - fn * pio2_1t;
    return int(fn);
}

// Raises inexact (or underflow for a subnormal) for a tiny float argument
// returned as the result.
inline void tinyf_flags(float x)
{
    if ((asuint(x) & 0x7f800000) == 0)
        force_eval(opaque(x) * 0x1p-100f);
    else
        force_eval(opaque(x) + 0x1p100f);
}

} // namespace

float sinf(float x)
{
    uint32_t ix = asuint(x) & 0x7fffffff;
    if (ix <= 0x3f490fda) {  // |x| <= ~pi/4
        if (ix < 0x39800000) {  // |x| < 2^-12: x^3/6 is below half an ulp
            if (ix)
                tinyf_flags(x);
            return x;
        }
        return float(sinf_kernel(x));
    }
    if (ix >= 0x7f800000)
        return x - x;
    double r;
    switch (rem_pio2f(x, &r) & 3) {
    case 0: return float(sinf_kernel(r));
    case 1: return float(cosf_kernel(r));
    case 2: return float(-sinf_kernel(r));
    default: return float(-cosf_kernel(r));
    }
}

float cosf(float x)
{
    uint32_t ix = asuint(x) & 0x7fffffff;
    if (ix <= 0x3f490fda) {
        if (ix < 0x39800000) {  // cos x rounds to 1
            if (ix)
                force_eval(opaque(x) + 0x1p100f);
            return 1.0f;
        }
        return float(cosf_kernel(x));
    }
    if (ix >= 0x7f800000)
        return x - x;
    double r;
    switch (rem_pio2f(x, &r) & 3) {
    case 0: return float(cosf_kernel(r));
    case 1: return float(-sinf_kernel(r));
    case 2: return float(-cosf_kernel(r));
    default: return float(sinf_kernel(r));
    }
}

void sincosf(float x, float *s, float *c)
{
    uint32_t ix = asuint(x) & 0x7fffffff;
    if (ix <= 0x3f490fda) {
        if (ix < 0x39800000) {
            if (ix)
                tinyf_flags(x);
            *s = x, *c = 1.0f;
            return;
        }
        *s = float(sinf_kernel(x)), *c = float(cosf_kernel(x));
        return;
    }
    if (ix >= 0x7f800000) {
        *s = *c = x - x;
        return;
    }
    double r;
    int n = rem_pio2f(x, &r);
    double sn = sinf_kernel(r), cs = cosf_kernel(r);
    switch (n & 3) {
    case 0: *s = float(sn), *c = float(cs); break;
    case 1: *s = float(cs), *c = float(-sn); break;
    case 2: *s = float(-sn), *c = float(-cs); break;
    default: *s = float(-cs), *c = float(sn); break;
    }
}

} // namespace vela

VELA_EXPORT double sin(double x) { return vela::sin(x); }
VELA_EXPORT double cos(double x) { return vela::cos(x); }
VELA_EXPORT double tan(double x) { return vela::tan(x); }
VELA_EXPORT void sincos(double x, double *s, double *c) { vela::sincos(x, s, c); }
VELA_EXPORT float sinf(float x) { return vela::sinf(x); }
VELA_EXPORT float cosf(float x) { return vela::cosf(x); }
VELA_EXPORT float tanf(float x) { return float(vela::tan(double(x))); }
VELA_EXPORT void sincosf(float x, float *s, float *c) { vela::sincosf(x, s, c); }
VELA_EXPORT long double sinl(long double x) { return vela::sin(double(x)); }
VELA_EXPORT long double cosl(long double x) { return vela::cos(double(x)); }
VELA_EXPORT long double tanl(long double x) { return vela::tan(double(x)); }
VELA_EXPORT void sincosl(long double x, long double *s, long double *c)
{
    double sd, cd;
    vela::sincos(double(x), &sd, &cd);
    *s = sd, *c = cd;
}
