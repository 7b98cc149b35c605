// The functions of <complex.h>, composed from the real functions.
//
// The double functions carry the work; the float ones evaluate them on the
// widened arguments and round each part once (which is at least as
// accurate as separate single-precision formulas), and the long double
// ones are the double ones.  Special values follow ISO C Annex G: the
// odd and conjugate-symmetric functions are computed for non-negative
// parts and given their signs at the end, which is also what gives
// casin(0 + 0i) = 0 + 0i and cacos(1 + 0i) = 0 - 0i.
#include "mathlib/internal.h"

namespace vela {

double exp_dd(double x, double xtail, uint64_t sign);
double log_dd(uint64_t ix, double *lo);
double atan(double);
double asin(double);
double acos(double);
double acosh(double);
double atan2(double, double);
double hypot(double, double);
double sinh(double);
double cosh(double);
double log1p(double);
void sincos(double, double *, double *);

namespace {

using cd = __complex__ double;
using cf = __complex__ float;

inline cd make(double re, double im)
{
    cd z;
    __real__ z = re;
    __imag__ z = im;
    return z;
}
inline double copysign(double x, double y) { return __builtin_copysign(x, y); }
inline bool isinf(double x) { return __builtin_isinf(x); }
inline bool isnan(double x) { return x != x; }
inline bool isfinite(double x) { return __builtin_isfinite(x); }

constexpr double pi = 0x1.921fb54442d18p+1, pi_2 = 0x1.921fb54442d18p+0, pi_4 = 0x1.921fb54442d18p-1;
constexpr double pi_lo = 0x1.1a62633145c07p-53, pi_2_lo = 0x1.1a62633145c07p-54;
// ln 2 = ln2_hi + ln2_lo, ln2_hi with 42 significant bits, so that k ln2_hi
// is exact for |k| < 2^11.
constexpr double ln2_hi = 0x1.62e42fefa3800p-1, ln2_lo = 0x1.ef35793c7673p-45;

// s + e = a + b exactly.
inline void two_sum(double a, double b, double *s, double *e)
{
    double t = a + b, bv = t - a, av = t - bv;
    *s = t;
    *e = (a - av) + (b - bv);
}

// log(2^m hypot(a, b)) for finite a >= b >= 0 with 2^-k a within
// [2^-500, 2^500]: hypot of the parts scaled by 2^-k, so that it neither
// overflows nor comes out subnormal and loses its low bits, and (k + m) ln 2
// added back in double-double, so that the result stays within an ulp.
double log_hypot_scaled(double a, double b, int k, int m)
{
    // b 2^-k may underflow when k > 0, but b is then far below an ulp of a.
    double h = vela::hypot(vela::scalbn(a, -k), vela::scalbn(b, -k));
    double lo;
    double hi = log_dd(asuint64(h), &lo);
    // |(k + m) ln 2| > |log h| for the k used here.
    double p = (k + m) * ln2_hi;
    double s = p + hi;
    return s + (((p - s) + hi) + (lo + (k + m) * ln2_lo));
}

constexpr int log_scale = 600;

// log |x + iy|: for |z| near 1 (within a factor 2 or so, where an error of
// an ulp in |z| is a large part of the logarithm) from |z|^2 - 1 in
// double-double; log(hypot) elsewhere, scaled where |z| is beyond 2^1000
// (hypot may overflow) or below 2^-1000 (hypot may be subnormal).
double log_abs(double x, double y)
{
    double a = __builtin_fabs(x), b = __builtin_fabs(y);
    if (a < b) {
        double t = a;
        a = b, b = t;
    }
    if (a > 0.25 && a < 2.0) {
        // |z|^2 - 1 = (a^2 - 1) + b^2 = s + t in double-double, as the
        // terms may cancel; log1p(s + t) = log1p(s) + t / (1 + s).
        double a2 = a * a, a2l = __builtin_fma(a, a, -a2);
        double b2 = b * b, b2l = __builtin_fma(b, b, -b2);
        double d, dl, s, sl;
        two_sum(a2, -1.0, &d, &dl);
        two_sum(d, b2, &s, &sl);
        double t = sl + dl + (a2l + b2l);
        double h = s + t;
        t = (s - h) + t;
        return 0.5 * (vela::log1p(h) + t / (1.0 + h));
    }
    // A NaN b (a finite) is left to hypot, as are zeros and infinities.
    if (VELA_UNLIKELY(a > 0x1p1000 && a < __builtin_inf() && b == b))
        return log_hypot_scaled(a, b, log_scale, 0);
    if (VELA_UNLIKELY(a < 0x1p-1000 && a != 0 && b == b))
        return log_hypot_scaled(a, b, -log_scale, 0);
    return vela::log(vela::hypot(a, b));
}

// log |2z| for finite x, y >= 0 with max(x, y) > 2^500.
double log_abs_2z(double x, double y)
{
    return x > y ? log_hypot_scaled(x, y, log_scale, 1) : log_hypot_scaled(y, x, log_scale, 1);
}

// e^x cos y and e^x sin y for x in [709.78, 1455) without overflowing
// early: e^(x - k ln 2) 2^k with k = 1799, whose k ln 2 is within 2^-63 of
// a double, and 2^k applied in two steps.
cd scaled_cexp(double x, double y, double half)
{
    constexpr double k_ln2 = 1246.9717778273416;
    double e = vela::exp(x - k_ln2) * half;
    double s, c;
    vela::sincos(y, &s, &c);
    double m = e * 0x1p900;  // about 2^-775 .. 2^1200 times e^x: in range
    return make(c * m * 0x1p899, s * m * 0x1p899);
}

// Complex multiplication with the recovery of infinities of Annex G: when
// the naive product is NaN in both parts but an operand is infinite, the
// infinite operand is reduced to +-1 and the NaNs to 0 and the product
// recomputed with infinities.
cd mul(cd z, cd w)
{
    double a = __real__ z, b = __imag__ z, c = __real__ w, d = __imag__ w;
    double ac = a * c, bd = b * d, ad = a * d, bc = b * c;
    double x = ac - bd, y = ad + bc;
    if (isnan(x) && isnan(y)) {
        bool recalc = false;
        if (isinf(a) || isinf(b)) {
            a = copysign(isinf(a) ? 1.0 : 0.0, a);
            b = copysign(isinf(b) ? 1.0 : 0.0, b);
            if (isnan(c)) c = copysign(0.0, c);
            if (isnan(d)) d = copysign(0.0, d);
            recalc = true;
        }
        if (isinf(c) || isinf(d)) {
            c = copysign(isinf(c) ? 1.0 : 0.0, c);
            d = copysign(isinf(d) ? 1.0 : 0.0, d);
            if (isnan(a)) a = copysign(0.0, a);
            if (isnan(b)) b = copysign(0.0, b);
            recalc = true;
        }
        if (!recalc && (isinf(ac) || isinf(bd) || isinf(ad) || isinf(bc))) {
            if (isnan(a)) a = copysign(0.0, a);
            if (isnan(b)) b = copysign(0.0, b);
            if (isnan(c)) c = copysign(0.0, c);
            if (isnan(d)) d = copysign(0.0, d);
            recalc = true;
        }
        if (recalc) {
            x = __builtin_inf() * (a * c - b * d);
            y = __builtin_inf() * (a * d + b * c);
        }
    }
    return make(x, y);
}

} // namespace

cd cexp(cd z)
{
    double x = __real__ z, y = __imag__ z;
    if (y == 0)
        return make(vela::exp(x), y);
    if (x == 0) {
        double s, c;
        vela::sincos(y, &s, &c);
        return make(c, s);
    }
    if (!isfinite(y)) {
        if (x == -__builtin_inf())
            return make(0.0, 0.0);
        if (x == __builtin_inf())
            return make(x, y - y);
        return make(y - y, y - y);
    }
    if (x >= 0x1.62e42p+9 && x < 0x1.6bp+10)  // about 709.78 to 1455
        return scaled_cexp(x, y, 1.0);
    double e = vela::exp(x), s, c;
    vela::sincos(y, &s, &c);
    return make(e * c, e * s);
}

// sinh and cosh of a complex argument share their cases: odd gives csinh
// (sinh x cos y, cosh x sin y), otherwise ccosh (cosh x cos y, sinh x sin y).
cd csinh_ccosh(cd z, bool odd)
{
    double x = __real__ z, y = __imag__ z;
    if (isfinite(x) && isfinite(y)) {
        if (y == 0)
            return odd ? make(vela::sinh(x), y) : make(vela::cosh(x), x * y);
        double s, c;
        vela::sincos(y, &s, &c);
        double a = __builtin_fabs(x);
        if (a < 22) {
            double sh = vela::sinh(x), ch = vela::cosh(x);
            return odd ? make(sh * c, ch * s) : make(ch * c, sh * s);
        }
        if (a < 0x1.62e42p+9) {
            double h = vela::exp(a) * 0.5;
            return odd ? make(copysign(h, x) * c, h * s) : make(h * c, copysign(h, x) * s);
        }
        if (a < 0x1.6bp+10) {
            cd w = scaled_cexp(a, y, 0.5);
            double re = __real__ w, im = __imag__ w;
            return odd ? make(copysign(re, x), im) : make(re, copysign(im, x));
        }
        double h = 0x1p1023 * x;  // overflows as it should
        return odd ? make(h * c, h * h * s) : make(h * h * c, h * s);
    }
    if (x == 0)  // y infinite or NaN
        return odd ? make(x, y - y) : make(y - y, x * copysign(0.0, y));
    if (y == 0)  // x infinite or NaN
        return odd ? make(x, y) : make(x * x, copysign(0.0, x) * y);
    if (isfinite(x))  // y infinite or NaN
        return make(y - y, x * (y - y));
    if (isinf(x)) {
        if (!isfinite(y))
            return odd ? make(x, x * (y - y)) : make(x * x, x * (y - y));
        double s, c;
        vela::sincos(y, &s, &c);
        return odd ? make(x * c, __builtin_inf() * s) : make(__builtin_inf() * c, x * s);
    }
    return make((x * x) * (y - y), (x + x) * (y - y));  // x NaN
}

cd ctanh(cd z)
{
    double x = __real__ z, y = __imag__ z;
    if (!isfinite(x)) {
        if (isnan(x))
            return make(x, y == 0 ? y : x * y);
        double s, c;
        vela::sincos(y, &s, &c);
        return make(copysign(1.0, x), copysign(0.0, isinf(y) ? y : s * c));
    }
    if (!isfinite(y))  // tanh(+-0 + iy) = +-0 + i tan y
        return make(x == 0 ? x : y - y, y - y);
    if (__builtin_fabs(x) >= 22) {
        double e = vela::exp(-__builtin_fabs(x)), s, c;
        vela::sincos(y, &s, &c);
        return make(copysign(1.0, x), 4 * s * c * e * e);
    }
    double t = vela::tan(y);
    double beta = 1.0 + t * t;
    double s = vela::sinh(x);
    double rho = vela::sqrt(1.0 + s * s);
    double den = 1.0 + beta * s * s;
    return make((beta * rho * s) / den, t / den);
}

cd clog(cd z)
{
    double x = __real__ z, y = __imag__ z;
    return make(log_abs(x, y), vela::atan2(y, x));
}

cd csqrt(cd z)
{
    double x = __real__ z, y = __imag__ z;
    if (x == 0 && y == 0)
        return make(0.0, y);
    if (isinf(y))
        return make(__builtin_inf(), y);
    if (isnan(x))
        return make(x, (y - y) / (y - y));
    if (isinf(x)) {
        if (x > 0)
            return make(x, copysign(y - y, y));
        return make(__builtin_fabs(y - y), copysign(__builtin_inf(), y));
    }
    double scale = 1.0;
    double m = __builtin_fabs(x) > __builtin_fabs(y) ? __builtin_fabs(x) : __builtin_fabs(y);
    if (m >= 0x1.a827999fcef32p+1022) {
        x *= 0.25, y *= 0.25;
        scale = 2.0;
    } else if (m < 0x1p-1020) {
        x *= 0x1p54, y *= 0x1p54;
        scale = 0x1p-27;
    }
    double h = vela::hypot(x, y);
    if (x >= 0) {
        double t = vela::sqrt((x + h) * 0.5);
        return make(t * scale, y / (2 * t) * scale);
    }
    double t = vela::sqrt((-x + h) * 0.5);
    return make(__builtin_fabs(y) / (2 * t) * scale, copysign(t, y) * scale);
}

// asinh z = z (1 - z^2/6 + 3z^4/40 - ...) for |z| < 2^-4 (the first
// omitted term is below 2^-60 relative), in complex arithmetic.
cd asinh_series(cd z)
{
    static constexpr double c[7] = {
        -0x1.5555555555555p-3,  // -1/6
        0x1.3333333333333p-4,   // 3/40
        -0x1.6db6db6db6db7p-5,  // -5/112
        0x1.f1c71c71c71c7p-6,   // 35/1152
        -0x1.6e8ba2e8ba2e9p-6,  // -63/2816
        0x1.1c4ec4ec4ec4fp-6,   // 231/13312
        -0x1.c99999999999ap-7,  // -143/10240
    };
    double x = __real__ z, y = __imag__ z;
    double u = (x - y) * (x + y), v = 2 * x * y;  // z^2
    double pr = c[6], pi_ = 0;
    for (int k = 5; k >= 0; k--) {
        double t = pr * u - pi_ * v;
        pi_ = pr * v + pi_ * u;
        pr = t + c[k];
    }
    // z + z (z^2 p): the correction is small against z.
    double qr = pr * u - pi_ * v, qi = pr * v + pi_ * u;
    return make(x + (x * qr - y * qi), y + (x * qi + y * qr));
}

// Which real part asin_acos_parts gives: that of asin z, of acos z, or of
// acos(-conj z) = pi - conj(acos z), which is cacos in the left half-plane.
enum class RealPart { asin, acos, acos_reflected };

// The parts of asin z and acos z for finite x, y >= 0, z neither within
// the series' reach of 0 nor beyond 2^500, after Hull, Fairgrieve and Tang:
// with R = |z + 1|, S = |z - 1|, A = (R + S)/2 >= 1 and B = x/A <= 1,
//     asin z = asin B + i acosh A,    acos z = acos B - i acosh A.
// A - 1 and A^2 - x^2 are formed from sums of positive terms, so that
// neither cancels near the real axis or near z = +-1; B close to 1 goes
// through the arctangent of the same quantities.  Returns acosh A and puts
// the real part named by part in *re.
double asin_acos_parts(double x, double y, RealPart part, double *re)
{
    // Below this, the terms of second order in y fall below 2^-76 relative
    // (y / |1 - x^2| < 2^-38 for every double x other than 1).
    constexpr double y_tiny = 0x1p-90;
    constexpr double b_cross = 0.6417;  // asin B loses accuracy above
    // The real part of acos or of its reflection, from that of acos z.
    auto acos_part = [part](double r) { return part == RealPart::acos ? r : (pi - r) + pi_lo; };
    if (y < y_tiny) {
        // First order in y, which is exact for y = 0:
        //   x < 1: asin x + i y / sqrt(1 - x^2)
        //   x = 1: pi/2 - sqrt y + i sqrt y
        //   x > 1: pi/2 - y / sqrt(x^2 - 1) + i acosh x
        if (x < 1) {
            *re = part == RealPart::asin ? vela::asin(x) : vela::acos(part == RealPart::acos ? x : -x);
            return y / vela::sqrt((1.0 - x) * (1.0 + x));
        }
        double d = x == 1 ? vela::sqrt(y) : y / vela::sqrt((x - 1.0) * (x + 1.0));
        *re = part == RealPart::asin ? (pi_2 - d) + pi_2_lo : acos_part(d);
        return x == 1 ? d : vela::acosh(x);
    }
    double xp1 = x + 1.0;
    double r = vela::hypot(xp1, y), s = vela::hypot(x - 1.0, y);
    double a = 0.5 * (r + s);
    double y2 = y * y;
    double rx = y2 / (r + xp1);  // R - (x + 1)
    double sx = s + __builtin_fabs(x - 1.0);  // S + |x - 1|
    double am1 = x < 1 ? 0.5 * (rx + y2 / sx) : 0.5 * (rx + sx);
    double t = vela::sqrt(am1 * (a + 1.0));  // sqrt(A^2 - 1)
    double im = a < 1.5 ? vela::log1p(am1 + t) : vela::log(a + t);
    double b = x / a;
    if (b <= b_cross) {
        *re = part == RealPart::asin ? vela::asin(b) : vela::acos(part == RealPart::acos ? b : -b);
        return im;
    }
    double w;  // sqrt(A^2 - x^2)
    if (x <= 1) {
        w = vela::sqrt(0.5 * (a + x) * (rx + sx));
    } else {
        double apx = a + x;
        w = y * vela::sqrt(0.5 * (apx / (r + xp1) + apx / sx));
    }
    *re = part == RealPart::asin ? vela::atan(x / w) : acos_part(vela::atan(w / x));
    return im;
}

// casinh for x, y >= 0 (the signs are applied by the caller).
cd casinh_positive(double x, double y)
{
    if (isnan(x)) {
        if (isinf(y))
            return make(y, x);
        if (y == 0)
            return make(x, y);
        return make(x + y, x + y);
    }
    if (isinf(x)) {
        if (isinf(y))
            return make(x, opaque(pi_4) + 0x1.1a62633145c07p-55);
        if (isnan(y))
            return make(x, y);
        return make(x, 0.0);
    }
    if (isnan(y))
        return make(y + x, y + x);
    if (isinf(y))
        return make(y, opaque(pi_2) + 0x1.1a62633145c07p-54);
    if (x < 0x1p-28 && y < 0x1p-28)
        return make(x, y);  // asinh z = z - z^3/6: z rounds to itself
    if (x < 0x1p-4 && y < 0x1p-4)
        return asinh_series(make(x, y));
    if (x > 0x1p500 || y > 0x1p500) {
        // asinh z = log 2z to far below an ulp (z^2 would overflow).
        return make(log_abs_2z(x, y), vela::atan2(y, x));
    }
    // asinh(x + iy) = Im w + i Re w with w = asin(y + ix), from
    // asinh z = -i asin(iz) and the symmetries of asin.
    double re;
    double im = asin_acos_parts(y, x, RealPart::asin, &re);
    return make(im, re);
}

cd casinh(cd z)
{
    double x = __real__ z, y = __imag__ z;
    cd w = casinh_positive(__builtin_fabs(x), __builtin_fabs(y));
    return make(copysign(__real__ w, x), copysign(__imag__ w, y));
}

cd casin(cd z)
{
    // casin z = -i casinh(iz).
    cd w = casinh(make(-__imag__ z, __real__ z));
    return make(__imag__ w, -__real__ w);
}

// cacos for y >= 0 (the conjugate symmetry gives the rest).  On the real
// axis its imaginary part is -0 on [-1, 1] and its real part exactly 0 or
// pi beyond.
cd cacos_upper(double x, double y)
{
    if (!isfinite(x) || !isfinite(y)) {
        if (isinf(y)) {
            if (isnan(x))
                return make(x, -y);
            if (isinf(x))
                return make(x > 0 ? opaque(pi_4) + 0x1.1a62633145c07p-55
                                  : opaque(3 * pi_4) + 0x1.a79394c9e8a0ap-54, -y);
            return make(opaque(pi_2) + 0x1.1a62633145c07p-54, -y);
        }
        if (isinf(x)) {
            if (isnan(y))
                return make(y, x);  // NaN +- i inf
            return make(x > 0 ? 0.0 : opaque(pi) + 0x1.1a62633145c07p-53, -__builtin_inf());
        }
        if (x == 0)
            return make(opaque(pi_2) + 0x1.1a62633145c07p-54, y);  // y NaN
        return make(x + y, x + y);
    }
    if (__builtin_fabs(x) < 0x1p-4 && y < 0x1p-4) {
        // pi/2 - asin z, asin z = -i asinh(iz) from the series.
        cd w = asinh_series(make(-y, x));  // asinh(iz)
        return make((opaque(pi_2) - __imag__ w) + 0x1.1a62633145c07p-54, __real__ w);
    }
    if (__builtin_fabs(x) > 0x1p500 || y > 0x1p500) {
        // -i log 2z (z^2 would overflow).
        return make(vela::atan2(y, x), -log_abs_2z(__builtin_fabs(x), y));
    }
    // cacos(-z) = pi - cacos(z), and conjugation changes only the sign of
    // the imaginary part, which is -acosh A either way.
    double re;
    RealPart part = __builtin_signbit(x) ? RealPart::acos_reflected : RealPart::acos;
    double im = asin_acos_parts(__builtin_fabs(x), y, part, &re);
    return make(re, -im);
}

cd cacos(cd z)
{
    double y = __imag__ z;
    cd w = cacos_upper(__real__ z, __builtin_fabs(y));
    return make(__real__ w, __builtin_signbit(y) ? -__imag__ w : __imag__ w);
}

cd cacosh(cd z)
{
    cd w = cacos(z);
    if (__builtin_signbit(__imag__ z))
        return make(__imag__ w, -__real__ w);
    return make(-__imag__ w, __real__ w);
}

// catanh for x, y >= 0.
cd catanh_positive(double x, double y)
{
    if (isnan(x)) {
        if (isinf(y))
            return make(0.0, opaque(pi_2) + 0x1.1a62633145c07p-54);
        return make(x + y, x + y);
    }
    if (isinf(x) || isinf(y)) {
        if (isnan(y))
            return make(0.0, y);
        return make(0.0, opaque(pi_2) + 0x1.1a62633145c07p-54);
    }
    if (isnan(y))
        return make(x == 0 ? x : y + x, y + x);
    if (x == 1 && y == 0)
        return make(divzero(0), y);
    if (x < 0x1p-28 && y < 0x1p-28)
        return make(x, y);
    if (x > 0x1p500 || y > 0x1p500) {
        // 1/z to far below an ulp: re = x / |z|^2, im = pi/2, with |z|
        // scaled by 2^-512, as it may overflow.
        constexpr double down = 0x1p-512;
        double xs = x * down, h = vela::hypot(xs, y * down);
        return make((xs / h) / h * down, opaque(pi_2) + 0x1.1a62633145c07p-54);
    }
    // atanh z = log((1 + z) / (1 - z)) / 2.
    double d = (1.0 - x) * (1.0 - x) + y * y;
    // d is small only for x = 1 (1 - x is 0 or at least 2^-53), where
    // y^2 loses its bits or underflows: log |1 + z| - log |1 - z| then.
    double re = d < 0x1p-1000 ? 0.5 * (log_abs(1.0 + x, y) - log_abs(1.0 - x, y))
                              : 0.25 * vela::log1p(4.0 * x / d);
    double im = 0.5 * vela::atan2(2.0 * y, (1.0 - x) * (1.0 + x) - y * y);
    return make(re, im);
}

cd catanh(cd z)
{
    double x = __real__ z, y = __imag__ z;
    cd w = catanh_positive(__builtin_fabs(x), __builtin_fabs(y));
    return make(copysign(__real__ w, x), copysign(__imag__ w, y));
}

cd catan(cd z)
{
    cd w = catanh(make(-__imag__ z, __real__ z));
    return make(__imag__ w, -__real__ w);
}

cd cpow(cd z, cd w)
{
    return cexp(mul(w, clog(z)));
}

cd cproj(cd z)
{
    if (isinf(__real__ z) || isinf(__imag__ z))
        return make(__builtin_inf(), copysign(0.0, __imag__ z));
    return z;
}

} // namespace vela

using vela::cd;
using vela::cf;

namespace {

inline cd widen(cf z) { return vela::make(__real__ z, __imag__ z); }
inline cf narrow(cd z)
{
    cf r;
    __real__ r = float(__real__ z);
    __imag__ r = float(__imag__ z);
    return r;
}

// i z and -i z.
inline cd times_i(cd z) { return vela::make(-__imag__ z, __real__ z); }
inline cd times_minus_i(cd z) { return vela::make(__imag__ z, -__real__ z); }

cd csin_(cd z) { return times_minus_i(vela::csinh_ccosh(times_i(z), true)); }
cd ccos_(cd z) { return vela::csinh_ccosh(times_i(z), false); }
cd ctan_(cd z) { return times_minus_i(vela::ctanh(times_i(z))); }
cd csinh_(cd z) { return vela::csinh_ccosh(z, true); }
cd ccosh_(cd z) { return vela::csinh_ccosh(z, false); }

} // namespace

#define VELA_COMPLEX_FAMILY(name, impl)                                                  \
    VELA_EXPORT cd name(cd z) { return impl(z); }                                        \
    VELA_EXPORT cf name##f(cf z) { return narrow(impl(widen(z))); }                      \
    VELA_EXPORT __complex__ long double name##l(__complex__ long double z) { return impl(z); }

VELA_COMPLEX_FAMILY(cexp, vela::cexp)
VELA_COMPLEX_FAMILY(clog, vela::clog)
VELA_COMPLEX_FAMILY(csqrt, vela::csqrt)
VELA_COMPLEX_FAMILY(csin, csin_)
VELA_COMPLEX_FAMILY(ccos, ccos_)
VELA_COMPLEX_FAMILY(ctan, ctan_)
VELA_COMPLEX_FAMILY(csinh, csinh_)
VELA_COMPLEX_FAMILY(ccosh, ccosh_)
VELA_COMPLEX_FAMILY(ctanh, vela::ctanh)
VELA_COMPLEX_FAMILY(casin, vela::casin)
VELA_COMPLEX_FAMILY(cacos, vela::cacos)
VELA_COMPLEX_FAMILY(catan, vela::catan)
VELA_COMPLEX_FAMILY(casinh, vela::casinh)
VELA_COMPLEX_FAMILY(cacosh, vela::cacosh)
VELA_COMPLEX_FAMILY(catanh, vela::catanh)
VELA_COMPLEX_FAMILY(cproj, vela::cproj)

VELA_EXPORT cd conj(cd z) { return vela::make(__real__ z, -__imag__ z); }
VELA_EXPORT cf conjf(cf z) { cf r = z; __imag__ r = -__imag__ z; return r; }
VELA_EXPORT __complex__ long double conjl(__complex__ long double z) { return vela::make(__real__ z, -__imag__ z); }

VELA_EXPORT cd cpow(cd z, cd w) { return vela::cpow(z, w); }
VELA_EXPORT cf cpowf(cf z, cf w) { return narrow(vela::cpow(widen(z), widen(w))); }
VELA_EXPORT __complex__ long double cpowl(__complex__ long double z, __complex__ long double w) { return vela::cpow(z, w); }

VELA_EXPORT double cabs(cd z) { return vela::hypot(__real__ z, __imag__ z); }
VELA_EXPORT float cabsf(cf z) { return float(vela::hypot(__real__ z, __imag__ z)); }
VELA_EXPORT long double cabsl(__complex__ long double z) { return vela::hypot(__real__ z, __imag__ z); }
VELA_EXPORT double carg(cd z) { return vela::atan2(__imag__ z, __real__ z); }
VELA_EXPORT float cargf(cf z) { return float(vela::atan2(__imag__ z, __real__ z)); }
VELA_EXPORT long double cargl(__complex__ long double z) { return vela::atan2(__imag__ z, __real__ z); }
VELA_EXPORT double creal(cd z) { return __real__ z; }
VELA_EXPORT float crealf(cf z) { return __real__ z; }
VELA_EXPORT long double creall(__complex__ long double z) { return __real__ z; }
VELA_EXPORT double cimag(cd z) { return __imag__ z; }
VELA_EXPORT float cimagf(cf z) { return __imag__ z; }
VELA_EXPORT long double cimagl(__complex__ long double z) { return __imag__ z; }
