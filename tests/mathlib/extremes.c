/* Arguments at the ends of the range and next to the axes, where a formula
 * that is fine elsewhere overflows, underflows, cancels or loses a zero:
 * lgamma of tiny negatives (where the reflection formula squares x), and
 * the complex logarithm and inverse functions at DBL_MAX, at subnormals,
 * on and next to the real axis, next to +-1 and near |z| = 1.
 *
 * Each result part is checked against the correctly rounded value, computed
 * with MPFR at 3000 bits (asin and acos from the real formulas
 * A = (|z + 1| + |z - 1|)/2, B = x/A: asin z = asin B + i acosh A), within
 * the stated number of ulps; a bound of 0 asks for the exact value, sign of
 * zero included (Annex G's zeros).  Built with -fno-builtin, so that the
 * compiler cannot fold the calls. */
// vela-test: cflags=-fno-builtin
#include <complex.h>
#include <fenv.h>
#include <float.h>
#include <math.h>
#include <stdint.h>
#include <string.h>
#include "check.h"

static uint64_t bits(double x) { uint64_t u; memcpy(&u, &x, 8); return u; }

/* The distance from ref in units in the last place of ref (subnormal
 * spacing below the normal range). */
static double ulps(double got, double ref)
{
    int e = (int)(bits(ref) >> 52 & 0x7ff);
    return fabs(got - ref) / ldexp(1.0, (e ? e : 1) - 1075);
}

/* Within n ulps of ref; n = 0: the same bits. */
static int near(double got, double ref, int n)
{
    if (n == 0)
        return bits(got) == bits(ref);
    return ulps(got, ref) <= n;
}

enum { LOG, ASIN, ACOS, ASINH, ACOSH, ATAN, ATANH };
static double complex call(int f, double complex z)
{
    switch (f) {
    case LOG: return clog(z);
    case ASIN: return casin(z);
    case ACOS: return cacos(z);
    case ASINH: return casinh(z);
    case ACOSH: return cacosh(z);
    case ATAN: return catan(z);
    default: return catanh(z);
    }
}

#define M DBL_MAX
#define T 0x1p-1074 /* the smallest subnormal */

static const struct { int f; double x, y, re, im; int ulps_re, ulps_im; } cases[] = {
    /* log |z| overflowed in hypot, or lost its bits in a subnormal |z|. */
    {LOG, M, M, 0x1.63108c75a1936p+9, 0x1.921fb54442d18p-1, 1, 1},     /* 710.1292864836639 */
    {LOG, -M, M, 0x1.63108c75a1936p+9, 0x1.2d97c7f3321d2p+1, 1, 1},
    {LOG, T, T, -0x1.740bf7c0d927cp+9, 0x1.921fb54442d18p-1, 1, 1},    /* -744.0934983311014 */
    /* |z| close to 1: log |z| is small and |z|^2 - 1 cancels. */
    {LOG, 0x1.dc80aee79613p-1, 0x1.749926c9d64ap-2, -0x1.7e1f1025d23fcp-11, 0x1.7da4e4c975a16p-2, 1, 1},
    {LOG, 0x1.830944a197a92p-1, -0x1.8167437c45b1ap-1, 0x1.08d69fedc8d62p-4, -0x1.910aa3f69de4fp-1, 1, 1},

    /* asinh z = log 2z near DBL_MAX. */
    {ASINH, M, M, 0x1.636945819d7c5p+9, 0x1.921fb54442d18p-1, 2, 1},  /* 710.8224336642238 */
    {ASIN, M, M, 0x1.921fb54442d18p-1, 0x1.636945819d7c5p+9, 1, 2},
    {ACOS, M, -M, 0x1.921fb54442d18p-1, 0x1.636945819d7c5p+9, 1, 2},
    {ACOSH, M, M, 0x1.636945819d7c5p+9, 0x1.921fb54442d18p-1, 2, 1},
    /* On the segments of the axes where the result is real or imaginary,
     * the other part is an exact zero. */
    {ASINH, 0.0, 0.5, 0.0, 0x1.0c152382d7366p-1, 0, 1},
    {ASINH, -0.0, 0.5, -0.0, 0x1.0c152382d7366p-1, 0, 1},
    {ASIN, 0.5, 0.0, 0x1.0c152382d7366p-1, 0.0, 1, 0},
    {ACOS, 0.5, 0.0, 0x1.0c152382d7366p+0, -0.0, 1, 0},
    {ACOS, 0.5, -0.0, 0x1.0c152382d7366p+0, 0.0, 1, 0},
    {ACOS, -0.5, 0.0, 0x1.0c152382d7366p+1, -0.0, 1, 0},
    {ACOSH, 0.5, 0.0, 0.0, 0x1.0c152382d7366p+0, 0, 1},
    /* Next to the real axis: the small part is y / sqrt(1 - x^2), or
     * sqrt(y) at x = 1, instead of a rounding error or 0. */
    {ASIN, 0.5, T, 0x1.0c152382d7366p-1, T, 1, 1},
    {ACOS, 1.0, 0x1p-1022, 0x1p-511, -0x1p-511, 1, 1},
    {ACOS, 1.0, T, 0x1p-537, -0x1p-537, 1, 1},                         /* -2.2e-162 */
    {ACOS, -1.0, T, 0x1.921fb54442d18p+1, -0x1p-537, 1, 1},
    {ACOSH, 1.0, T, 0x1p-537, 0x1p-537, 1, 1},
    {ASINH, 0x1p-1022, 1.0, 0x1p-511, 0x1.921fb54442d18p+0, 1, 1},
    {ASINH, T, 1.0, 0x1p-537, 0x1.921fb54442d18p+0, 1, 1},
    /* Ordinary arguments close to the axes, where the logarithm of
     * z + sqrt(1 - z^2) cancelled. */
    {ASINH, 0x1.db289a2cc7p-10, 0x1.505800f4d49cp-2, 0x1.f711d7f80db89p-10, 0x1.56b474b03cc6dp-2, 2, 2},
    {ASIN, 0x1.c31053c0452cp-3, -0x1.dc95fdd60a4p-8, 0x1.c6c795e29c88ap-3, -0x1.e89402757f199p-8, 2, 2},
    {ACOS, -0x1.26f6cb1659908p-1, -0x1.4bfe5ac1b5cp-8, 0x1.17a55da80d963p+1, 0x1.962996626bcd8p-8, 2, 2},
    {ACOSH, -0x1.7346e7c4e795p-2, -0x1.a77f85da44p-13, 0x1.c66b57adb0bd2p-13, -0x1.f11b80f496495p+0, 2, 2},

    /* atanh at 1 + tiny i: (1 - x)^2 + y^2 underflowed; at DBL_MAX the
     * real part x / |z|^2 is subnormal, not 0. */
    {ATANH, 1.0, T, 0x1.74910d52d3052p+8, 0x1.921fb54442d18p-1, 1, 1},
    {ATANH, 1.0, 0x1p-1022, 0x1.628b76e3a7b61p+8, 0x1.921fb54442d18p-1, 1, 1},
    {ATANH, M, M, 0x1p-1025, 0x1.921fb54442d18p+0, 1, 1},
    {ATAN, M, M, 0x1.921fb54442d18p+0, 0x1p-1025, 1, 1},
    {ATAN, T, 1.0, 0x1.921fb54442d18p-1, 0x1.74910d52d3052p+8, 1, 1},
};

/* lgamma x = -log|x| below 2^-70 or so; Gamma x < 0 there. */
static const struct { double x, ref; } lgammas[] = {
    {-0x1.9884533d4365p-539, 0x1.752393d51a423p+8},
    {-0x1p-538, 0x1.74e9c65eceeep+8},
    {-0x1p-540, 0x1.764caa8ebe91ap+8},
    {-0x1p-600, 0x1.9fe3682cd3be4p+8},
    {-0x1p-700, 0x1.e533f989a1b35p+8},  /* 485.20302639196171 */
    {-0x1p-1022, 0x1.6232bdd7abcd2p+9},
    {-T, 0x1.74385446d71c3p+9},         /* 744.44007192138122 */
};

int main(void)
{
    for (unsigned i = 0; i < sizeof cases / sizeof *cases; i++) {
        CASE_AT(i);
        volatile double x = cases[i].x, y = cases[i].y;
        double complex r = call(cases[i].f, CMPLX(x, y));
        CHECK(near(creal(r), cases[i].re, cases[i].ulps_re));
        CHECK(near(cimag(r), cases[i].im, cases[i].ulps_im));
    }
    for (unsigned i = 0; i < sizeof lgammas / sizeof *lgammas; i++) {
        CASE_AT(100 + i);
        volatile double x = lgammas[i].x;
        int sign = 0;
        CHECK(near(lgamma_r(x, &sign), lgammas[i].ref, 1));
        CHECK_INT(sign, -1);
        signgam = 0;
        CHECK(near(lgamma(x), lgammas[i].ref, 1));
        CHECK_INT(signgam, -1);
        signgam = 0;
        CHECK(near((double)lgammal(x), lgammas[i].ref, 1));
        CHECK_INT(signgam, -1);
    }

    /* tanh(+-0 + iy) = +-0 + i tan y for y infinite (invalid) or NaN (no
     * flag), as C17 has it; tan follows through tan z = -i tanh(iz). */
    static const struct { double x, y; int flags; } tanhs[] = {
        {0.0, INFINITY, FE_INVALID}, {-0.0, INFINITY, FE_INVALID},
        {0.0, -INFINITY, FE_INVALID}, {0.0, NAN, 0}, {-0.0, NAN, 0},
    };
    for (unsigned i = 0; i < sizeof tanhs / sizeof *tanhs; i++) {
        CASE_AT(200 + i);
        volatile double x = tanhs[i].x, y = tanhs[i].y;
        feclearexcept(FE_ALL_EXCEPT);
        double complex r = ctanh(CMPLX(x, y));
        CHECK_INT(fetestexcept(FE_INVALID), tanhs[i].flags);
        CHECK(bits(creal(r)) == bits(tanhs[i].x));
        CHECK(isnan(cimag(r)));
        feclearexcept(FE_ALL_EXCEPT);
        r = ctan(CMPLX(y, -x));  /* i (y - ix) = x + iy */
        CHECK_INT(fetestexcept(FE_INVALID), tanhs[i].flags);
        CHECK(isnan(creal(r)));
        CHECK(bits(cimag(r)) == bits(-tanhs[i].x));
        float complex f = ctanhf(CMPLXF((float)x, (float)y));
        CHECK(signbit(crealf(f)) == signbit(tanhs[i].x) && crealf(f) == 0 && isnan(cimagf(f)));
    }

    /* The float forms share the double code: the same exact zeros. */
    CASE_AT(300);
    volatile float half = 0.5f, zero = 0.0f;
    float complex f = casinhf(CMPLXF(zero, half));
    CHECK(crealf(f) == 0 && !signbit(crealf(f)));
    f = cacosf(CMPLXF(half, zero));
    CHECK(cimagf(f) == 0 && signbit(cimagf(f)));
    f = cacoshf(CMPLXF(half, zero));
    CHECK(crealf(f) == 0 && !signbit(crealf(f)));
    f = casinf(CMPLXF(half, zero));
    CHECK(cimagf(f) == 0 && !signbit(cimagf(f)));
    return check_done();
}
