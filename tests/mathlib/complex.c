/* <complex.h>: Annex G special values with their flags, the identities the
 * library promises (the l functions are the double ones, conj flips the
 * sign bit), and accuracy at sample points against values computed with
 * 120-bit arithmetic, within two ulps.  errno never changes.  Built with
 * -fno-builtin, so that the compiler cannot fold calls with constant
 * arguments at build time instead of calling the library. */
// vela-test: cflags=-fno-builtin
#include <complex.h>
#include <errno.h>
#include <fenv.h>
#include <math.h>
#include <stdint.h>
#include <string.h>
#include "check.h"

// The representation of x, so that 0.0 and -0.0, which compare equal with ==, are told apart.
static uint64_t bits(double x) { uint64_t u; memcpy(&u, &x, 8); return u; }

/* Bit equality, any NaN matching any NaN. */
static int same(double a, double b) { return (a != a && b != b) || bits(a) == bits(b); }

#define INV FE_INVALID
#define DZ FE_DIVBYZERO
#define INX FE_INEXACT
// No set of flags has the value -1, whereas 0 is a real expectation: the call must raise nothing.
#define ANYF -1 /* flags not checked */

// Tags for the f column of the tables below; call() turns them into library calls.
enum { EXP, LOG, SQRT, SINH, COSH, TANH, ASIN, ACOS, ASINH, ACOSH, ATANH, PROJ };
// PROJ is reached through the default, so a new tag without its own case would silently test
// cproj.
static double complex call(int f, double complex z)
{
    switch (f) {
    case EXP: return cexp(z);
    case LOG: return clog(z);
    case SQRT: return csqrt(z);
    case SINH: return csinh(z);
    case COSH: return ccosh(z);
    case TANH: return ctanh(z);
    case ASIN: return casin(z);
    case ACOS: return cacos(z);
    case ASINH: return casinh(z);
    case ACOSH: return cacosh(z);
    case ATANH: return catanh(z);
    default: return cproj(z);
    }
}

// Pi, pi/2 and pi/4 as doubles. They share one significand, since halving only lowers the
// exponent, and results are compared with them bit for bit.
static const double pi = 0x1.921fb54442d18p+1, pi2 = 0x1.921fb54442d18p+0, pi4 = 0x1.921fb54442d18p-1;
#define INF INFINITY

// Each row is a function, the argument x + iy, the expected parts and the exact set of flags; an
// extra flag fails as a missing one does. The sign of a zero matters on a branch cut: csqrt(-4 +
// 0i) is 2i but csqrt(-4 - 0i) is -2i. Rows that return a multiple of pi mostly expect INX as
// well, because pi is not representable: clog(-0 + 0i) raises DZ and INX, clog(0 - 0i) only DZ.
static const struct { int f; double x, y, re, im; int flags; } cases[] = {
    {EXP, 0.0, 0.0, 1.0, 0.0, 0},
    {EXP, -0.0, -0.0, 1.0, -0.0, 0},
    {EXP, -INF, NAN, 0.0, 0.0, 0},
    {EXP, -INF, INF, 0.0, 0.0, 0},
    {EXP, INF, 0.0, INF, 0.0, 0},
    {EXP, INF, NAN, INF, NAN, 0},
    {EXP, INF, INF, INF, NAN, INV},
    {EXP, 1.0, INF, NAN, NAN, INV},
    {EXP, NAN, 0.0, NAN, 0.0, 0},
    {EXP, 710.0, 0.0, INF, 0.0, FE_OVERFLOW | INX},
    {LOG, -0.0, 0.0, -INF, pi, DZ | INX},
    {LOG, 0.0, -0.0, -INF, -0.0, DZ},
    {LOG, 1.0, 0.0, 0.0, 0.0, 0},
    {LOG, -INF, 2.0, INF, pi, INX},
    {LOG, INF, INF, INF, pi4, INX},
    {LOG, NAN, INF, INF, NAN, 0},
    {LOG, 0x1p-1074, NAN, NAN, NAN, ANYF},
    {LOG, -0x1.fffffffffffffp+1023, NAN, NAN, NAN, ANYF},
    {LOG, NAN, 0x1p-1074, NAN, NAN, ANYF},
    {SQRT, -4.0, 0.0, 0.0, 2.0, 0},
    {SQRT, -4.0, -0.0, 0.0, -2.0, 0},
    {SQRT, 0.0, -0.0, 0.0, -0.0, 0},
    {SQRT, 3.0, INF, INF, INF, 0},
    {SQRT, NAN, INF, INF, INF, 0},
    {SQRT, -INF, 2.0, 0.0, INF, 0},
    {SQRT, INF, -2.0, INF, -0.0, 0},
    {SQRT, -INF, NAN, NAN, INF, 0},
    {SQRT, 0x1p1023, 0x1p1023, 0x1.8dc42193d5c03p+511, 0x1.49852f983efddp+510, INX},
    {SINH, 0.0, 0.0, 0.0, 0.0, 0},
    {SINH, INF, 0.0, INF, 0.0, 0},
    {SINH, -0.0, INF, -0.0, NAN, INV},
    {SINH, NAN, 0.0, NAN, 0.0, 0},
    {COSH, 0.0, 0.0, 1.0, 0.0, 0},
    {COSH, INF, 0.0, INF, 0.0, 0},
    {COSH, 0.0, INF, NAN, 0.0, INV},
    {COSH, INF, INF, INF, NAN, INV},
    {TANH, INF, 1.0, 1.0, 0.0, ANYF},
    {TANH, 0.0, 0.0, 0.0, 0.0, 0},
    {TANH, -0.0, -0.0, -0.0, -0.0, 0},
    {TANH, NAN, 0.0, NAN, 0.0, 0},
    {ASIN, 0.0, 0.0, 0.0, 0.0, 0},
    {ASIN, -0.0, -0.0, -0.0, -0.0, 0},
    {ACOS, 1.0, 0.0, 0.0, -0.0, 0},
    {ACOS, 0.0, 0.0, pi2, -0.0, INX},
    {ACOS, -0.0, NAN, pi2, NAN, INX},
    {ACOS, -INF, 1.0, pi, -INF, INX},
    {ACOS, INF, 1.0, 0.0, -INF, ANYF},
    {ACOS, INF, INF, pi4, -INF, ANYF},
    {ACOS, NAN, INF, NAN, -INF, 0},
    {ASINH, 0.0, 0.0, 0.0, 0.0, 0},
    {ASINH, INF, 1.0, INF, 0.0, ANYF},
    {ASINH, 1.0, INF, INF, pi2, INX},
    {ASINH, INF, INF, INF, pi4, INX},
    {ASINH, NAN, INF, INF, NAN, 0},
    {ASINH, -NAN, 0.0, NAN, 0.0, 0},
    {ACOSH, 1.0, 0.0, 0.0, 0.0, 0},
    {ACOSH, 0.0, 0.0, 0.0, pi2, INX},
    {ACOSH, INF, 1.0, INF, 0.0, ANYF},
    {ATANH, 0.0, 0.0, 0.0, 0.0, 0},
    {ATANH, 1.0, 0.0, INF, 0.0, DZ},
    {ATANH, INF, 1.0, 0.0, pi2, INX},
    {ATANH, NAN, INF, 0.0, pi2, INX},
    {ATANH, 0.0, NAN, 0.0, NAN, 0},
    {PROJ, INF, NAN, INF, 0.0, 0},
    {PROJ, NAN, -INF, INF, -0.0, 0},
    {PROJ, 1.0, -2.0, 1.0, -2.0, 0},
};

/* Values at 0.5 + 0.3i (and cpow with 1.5 - 0.7i) from mpc at 120 bits. */
static const struct { int f; double re, im; } values[] = {
    {ASIN, 0x1.f8df4757d6f1dp-2, 0x1.5652b1019bc4bp-2},
    {ACOS, 0x1.13e7e36e4d151p+0, -0x1.5652b1019bc4bp-2},
    {ASINH, 0x1.fdda44e027292p-2, 0x1.140664e17d674p-2},
    {ATANH, 0x1.edd05c7c81fc4p-2, 0x1.79c2e5436d664p-2},
    {TANH, 0x1.fc1b15677937ap-2, 0x1.e840eca11961fp-3},
    {LOG, -0x1.142cdeb63386bp-1, 0x1.14b1dd5f90ce1p-1},
};

int main(void)
{
    // Cleared once here and tested once at the end, so the final check covers every call between,
    // the overflowing and the pole cases included.
    errno = 0;
    for (unsigned i = 0; i < sizeof cases / sizeof *cases; i++) {
        CASE_AT(i);
        // Flags are sticky, so those of the previous row would otherwise be counted against this
        // one.
        feclearexcept(FE_ALL_EXCEPT);
        double complex r = call(cases[i].f, CMPLX(cases[i].x, cases[i].y));
        // Read before the checks, so that nothing but the call itself can have contributed.
        int fl = fetestexcept(FE_ALL_EXCEPT);
        CHECK(same(creal(r), cases[i].re));
        CHECK(same(cimag(r), cases[i].im));
        if (cases[i].flags != ANYF)
            CHECK_INT(fl, cases[i].flags);
    }
    for (unsigned i = 0; i < sizeof values / sizeof *values; i++) {
        // The offset keeps these case numbers apart from the rows of the first table, which has
        // fewer than 100; the last loop starts at 200 for the same reason.
        CASE_AT(100 + i);
        double complex r = call(values[i].f, CMPLX(0.5, 0.3));
        // The tolerance is relative to the expected part. It takes fabs of that part because some
        // are negative, such as the real part of LOG, and a negative bound could never be met.
        CHECK(fabs(creal(r) - values[i].re) <= 0x1p-51 * fabs(values[i].re));  /* 2 ulps */
        CHECK(fabs(cimag(r) - values[i].im) <= 0x1p-51 * fabs(values[i].im));
    }
    // The single checks that follow belong to no table row.
    CASE_AT(-1);
    /* cexp(710 + 1e-300 i): the real part overflows, the imaginary part is
     * finite (e^710 1e-300 = 2.23e8). */
    double complex e = cexp(CMPLX(710.0, 1e-300));
    // e^710 is about 2.23e308, above the largest double, 1.80e308. Forming it first and then
    // multiplying by sin(1e-300) would make the imaginary part infinite too, so this pair fails
    // unless the scaling is split.
    CHECK(isinf(creal(e)));
    CHECK(fabs(cimag(e) - 0x1.aa19c693b7ac7p+27) < 0x1p-22);  /* 4 ulps */
    /* conj flips the sign bit of the imaginary part. */
    CHECK(bits(cimag(conj(CMPLX(1.0, 0.0)))) == bits(-0.0));
    /* cpow through its exponential and logarithm. */
    double complex p = cpow(CMPLX(0.5, 0.3), CMPLX(1.5, -0.7));
    // Absolute bounds, each four ulps of its own part: the real part lies in [2^-3, 2^-2), where
    // an ulp is 2^-55, and the imaginary part in [2^-1, 1), where it is 2^-53.
    CHECK(fabs(creal(p) - 0x1.f0f24d67782f2p-3) < 0x1p-53 && fabs(cimag(p) - 0x1.34baeb20fb564p-1) < 0x1p-51);
    /* The l and f forms. */
    static const double zs[][2] = {{0.5, 0.3}, {-2.0, 1.5}, {1e10, -3.0}, {-0.25, -7.0}};
    // The l forms must match the double functions bit for bit, and the f forms must equal the
    // double result rounded to float.
    for (unsigned i = 0; i < sizeof zs / sizeof *zs; i++) {
        CASE_AT(200 + i);
        double complex z = CMPLX(zs[i][0], zs[i][1]);
        long double complex zl = CMPLXL(zs[i][0], zs[i][1]);
        float complex zf = CMPLXF(zs[i][0], zs[i][1]);
        // bits() takes a double, so the long double result is converted before it is compared.
        CHECK(bits(cabsl(zl)) == bits(cabs(z)));
        CHECK(bits(cargl(zl)) == bits(carg(z)));
        long double complex a = csinl(zl), b = csqrtl(zl), c = catanl(zl);
        double complex a2 = csin(z), b2 = csqrt(z), c2 = catan(z);
        CHECK(same(creall(a), creal(a2)) && same(cimagl(a), cimag(a2)));
        CHECK(same(creall(b), creal(b2)) && same(cimagl(b), cimag(b2)));
        CHECK(same(creall(c), creal(c2)) && same(cimagl(c), cimag(c2)));
        float complex fz = cexpf(zf);
        // The expected value starts from the parts of zf, not of z: 0.3 rounds differently in
        // float, and cexp(z) would answer for another argument.
        double complex dz = cexp(CMPLX((double)crealf(zf), (double)cimagf(zf)));
        // Plain == is enough as no NaN arises: for 1e10 - 3i both parts overflow to minus
        // infinity, which compares equal to itself.
        CHECK(crealf(fz) == (float)creal(dz) && cimagf(fz) == (float)cimag(dz));
        CHECK(cabsf(zf) == (float)cabs(CMPLX((double)crealf(zf), (double)cimagf(zf))));
    }
    CHECK_INT(errno, 0);
    return check_done();
}
