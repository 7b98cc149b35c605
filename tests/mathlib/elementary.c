/* Annex F special values and exception flags of the inverse
 * trigonometric, hyperbolic and inverse hyperbolic functions, cbrt, hypot
 * and the remainders: exact result (NaN matches any NaN), the exact set of
 * flags raised, errno unchanged; then the float and long double forms
 * against the double ones.
 *
 * Built with -fno-builtin, so that calls with constant arguments reach the
 * library instead of being folded by the compiler. */
// vela-test: cflags=-fno-builtin
#ifndef _GNU_SOURCE
#define _GNU_SOURCE
#endif
#include <errno.h>
#include <fenv.h>
#include <math.h>
#include <stdint.h>
#include <string.h>
#include "check.h"

// Each table row names a function, its arguments, the wanted value and the wanted flags; main
// clears the flags, calls through the pointer and reads the flags before judging the value. Values
// are compared as bit patterns, so +0 and -0 differ, with a tolerance only where a row of one
// gives it. Checks written out by hand then cover what a row cannot hold, such as quotients and
// the sign of Gamma. errno is zeroed once at the start and tested once at the end.
#define INV FE_INVALID
#define DZ FE_DIVBYZERO
#define INX FE_INEXACT
#define UF (FE_UNDERFLOW | FE_INEXACT)
#define OV (FE_OVERFLOW | FE_INEXACT)
// fetestexcept returns a union of flag bits, which cannot equal -1. Only the loop over one looks
// for this marker; a row of two that used it would be compared with -1 itself.
#define ANY -1 /* an exact result: inexact may be raised, nothing else */

static uint64_t bits(double x) { uint64_t u; memcpy(&u, &x, 8); return u; }

static const double pi = 0x1.921fb54442d18p+1, pi2 = 0x1.921fb54442d18p+0, pi4 = 0x1.921fb54442d18p-1;

/* tol: how many ulps the result may be from want (0: exactly want). */
struct c1 { double (*f)(double); double x, want; int flags, tol; };
struct c2 { double (*f)(double, double); double x, y, want; int flags; };

// Rows that leave out tol get 0, an exact match. Many arguments straddle a limit: sinh(710) still
// fits because overflow starts near 710.48, so 711 gives infinity. A subnormal want is rounded
// like the result: erf(0x1p-1070) is about 1.128 * 16 = 18.05 units of 0x1p-1074, and both sides
// become 18 units.
static const struct c1 one[] = {
    {atan, 0.0, 0.0, 0}, {atan, -0.0, -0.0, 0}, {atan, INFINITY, pi2, INX}, {atan, -INFINITY, -pi2, INX},
    {atan, NAN, NAN, 0}, {atan, 0x1p-1070, 0x1p-1070, UF}, {atan, 1.0, pi4, INX},
    {asin, 0.0, 0.0, 0}, {asin, -0.0, -0.0, 0}, {asin, 1.0, pi2, INX}, {asin, -1.0, -pi2, INX},
    {asin, 1.0000000000000002, NAN, INV}, {asin, -INFINITY, NAN, INV}, {asin, NAN, NAN, 0},
    {asin, 0.5, 0x1.0c152382d7366p-1, INX},
    {acos, 1.0, 0.0, 0}, {acos, -1.0, pi, INX}, {acos, 0.0, pi2, INX}, {acos, -0.0, pi2, INX},
    {acos, 2.0, NAN, INV}, {acos, 0.5, 0x1.0c152382d7366p+0, INX},
    {sinh, 0.0, 0.0, 0}, {sinh, -0.0, -0.0, 0}, {sinh, INFINITY, INFINITY, 0}, {sinh, -INFINITY, -INFINITY, 0},
    {sinh, NAN, NAN, 0}, {sinh, 711.0, INFINITY, OV}, {sinh, -711.0, -INFINITY, OV},
    {sinh, 710.0, 0x1.3e21a464507f9p+1023, INX, 1}, {sinh, 0x1p-1060, 0x1p-1060, UF},
    {cosh, 0.0, 1.0, 0}, {cosh, -0.0, 1.0, 0}, {cosh, -INFINITY, INFINITY, 0}, {cosh, NAN, NAN, 0},
    {cosh, 711.0, INFINITY, OV}, {cosh, -710.0, 0x1.3e21a464507f9p+1023, INX, 1},
    {tanh, 0.0, 0.0, 0}, {tanh, -0.0, -0.0, 0}, {tanh, INFINITY, 1.0, 0}, {tanh, -INFINITY, -1.0, 0},
    {tanh, 30.0, 1.0, INX}, {tanh, NAN, NAN, 0}, {tanh, 0x1p-1060, 0x1p-1060, UF},
    {asinh, 0.0, 0.0, 0}, {asinh, -0.0, -0.0, 0}, {asinh, -INFINITY, -INFINITY, 0}, {asinh, NAN, NAN, 0},
    {asinh, 1e300, 0x1.59bbfd8b83e44p+9, INX, 1},
    {acosh, 1.0, 0.0, 0}, {acosh, 0.5, NAN, INV}, {acosh, -INFINITY, NAN, INV}, {acosh, INFINITY, INFINITY, 0},
    {acosh, NAN, NAN, 0},
    {atanh, 0.0, 0.0, 0}, {atanh, -0.0, -0.0, 0}, {atanh, 1.0, INFINITY, DZ}, {atanh, -1.0, -INFINITY, DZ},
    {atanh, 1.5, NAN, INV}, {atanh, -INFINITY, NAN, INV}, {atanh, NAN, NAN, 0},
    {erf, 0.0, 0.0, 0}, {erf, -0.0, -0.0, 0}, {erf, INFINITY, 1.0, 0}, {erf, -INFINITY, -1.0, 0},
    {erf, NAN, NAN, 0}, {erf, 7.0, 1.0, INX}, {erf, 0x1p-1070, 0x1.20dd750429b6dp-1070, UF},
    {erfc, INFINITY, 0.0, 0}, {erfc, -INFINITY, 2.0, 0}, {erfc, 0.0, 1.0, 0}, {erfc, NAN, NAN, 0},
    {erfc, 30.0, 0.0, UF}, {erfc, -7.0, 2.0, INX},
    {tgamma, 0.0, INFINITY, DZ}, {tgamma, -0.0, -INFINITY, DZ}, {tgamma, -1.0, NAN, INV},
    {tgamma, -INFINITY, NAN, INV}, {tgamma, INFINITY, INFINITY, 0}, {tgamma, NAN, NAN, 0},
    {tgamma, 5.0, 24.0, ANY}, {tgamma, 0.5, 0x1.c5bf891b4ef6bp+0, INX, 1}, {tgamma, 172.0, INFINITY, OV},
    {tgamma, -0.5, -0x1.c5bf891b4ef6bp+1, INX, 2}, {tgamma, -200.5, -0.0, UF},
    {lgamma, 1.0, 0.0, ANY}, {lgamma, 2.0, 0.0, ANY}, {lgamma, 0.0, INFINITY, DZ}, {lgamma, -3.0, INFINITY, DZ},
    {lgamma, -INFINITY, INFINITY, 0}, {lgamma, NAN, NAN, 0}, {lgamma, 0x1p-1074, 0x1.74385446d71c3p+9, INX},
    {lgamma, 1e306, INFINITY, OV},
    {j0, 0.0, 1.0, 0}, {j0, INFINITY, 0.0, 0}, {j0, NAN, NAN, 0}, {j0, 2.404825557695773, -0x1.19b7921f03c8ep-54, INX, 4},
    {j1, -0.0, -0.0, 0}, {j1, -INFINITY, -0.0, 0},
    {y0, 0.0, -INFINITY, DZ}, {y0, -1.0, NAN, INV}, {y0, INFINITY, 0.0, 0},
    {y1, -0.0, -INFINITY, DZ}, {y1, -2.0, NAN, INV}, {y1, 0x1p-1060, -INFINITY, OV},
    {cbrt, 0.0, 0.0, 0}, {cbrt, -0.0, -0.0, 0}, {cbrt, -INFINITY, -INFINITY, 0}, {cbrt, NAN, NAN, 0},
    {cbrt, -27.0, -3.0, ANY}, {cbrt, 0x1p-1074, 0x1p-358, ANY}, {cbrt, 1e300, 1e100, INX},
};

// The remainder rows turn on ties: 3/2 = 1.5 rounds to the even quotient 2, giving 3 - 4 = -1,
// while 5/2 = 2.5 also rounds to 2 and gives 1. For hypot, two sides of 0x1p1023 give 1.414 *
// 0x1p1023, which fits; sides of nearly 0x1p1024 and 0x1p1023 give about 2.236 * 0x1p1023, which
// overflows.
static const struct c2 two[] = {
    {atan2, 0.0, 0.0, 0.0, 0}, {atan2, -0.0, 0.0, -0.0, 0}, {atan2, 0.0, -0.0, pi, INX},
    {atan2, -0.0, -0.0, -pi, INX}, {atan2, 0.0, -1.0, pi, INX}, {atan2, -0.0, -1.0, -pi, INX},
    {atan2, 1.0, 0.0, pi2, INX}, {atan2, -1.0, -0.0, -pi2, INX}, {atan2, 1.0, -INFINITY, pi, INX},
    {atan2, -1.0, INFINITY, -0.0, 0}, {atan2, INFINITY, 5.0, pi2, INX}, {atan2, INFINITY, INFINITY, pi4, INX},
    {atan2, -INFINITY, -INFINITY, -0x1.2d97c7f3321d2p+1, INX}, {atan2, NAN, 1.0, NAN, 0},
    {atan2, 1.0, 1.0, pi4, INX}, {atan2, 1e-300, 1e300, 0.0, UF},
    {hypot, INFINITY, NAN, INFINITY, 0}, {hypot, NAN, -INFINITY, INFINITY, 0}, {hypot, NAN, 1.0, NAN, 0},
    {hypot, 3.0, -4.0, 5.0, 0}, {hypot, -0.0, -0.0, 0.0, 0}, {hypot, 1e308, 1e308, 0x1.92c80954c51f5p+1023, INX},
    {hypot, 0x1p1023, 0x1p1023, 0x1.6a09e667f3bcdp+1023, INX}, {hypot, 0x1.fffffffffffffp1023, 0x1p1023, INFINITY, OV},
    {fmod, 5.5, 2.0, 1.5, 0}, {fmod, -5.5, 2.0, -1.5, 0}, {fmod, 0.0, 3.0, 0.0, 0}, {fmod, -0.0, 3.0, -0.0, 0},
    {fmod, 1.0, 0.0, NAN, INV}, {fmod, INFINITY, 1.0, NAN, INV}, {fmod, 3.0, INFINITY, 3.0, 0},
    {fmod, 0x1p1023, 0x1p-1074, 0.0, 0}, {fmod, -4.0, 2.0, -0.0, 0},
    {remainder, 5.0, 2.0, 1.0, 0}, {remainder, 7.0, 2.0, -1.0, 0}, {remainder, 3.0, 2.0, -1.0, 0},
    {remainder, -0.0, 1.0, -0.0, 0}, {remainder, 1.0, 0.0, NAN, INV}, {remainder, -INFINITY, 2.0, NAN, INV},
    {remainder, 2.0, INFINITY, 2.0, 0}, {remainder, 0x1.8p-1073, 0x1p-1073, -0x1p-1074, 0},
};

int main(void)
{
    errno = 0;
    // n runs on through both tables, so the first row of two is numbered with the row count of one
    // and no number repeats between them.
    long n = 0;
    for (unsigned i = 0; i < sizeof one / sizeof *one; i++, n++) {
        CASE_AT(n);
        // The flags are sticky: without this, a flag raised for one row would be charged to the
        // next.
        feclearexcept(FE_ALL_EXCEPT);
        double r = one[i].f(one[i].x);
        int fl = fetestexcept(FE_ALL_EXCEPT);
        // Only a NaN differs from itself, and its sign and payload are left open. For the
        // tolerance, neighbouring doubles of one sign have neighbouring bit patterns, so the
        // integer difference counts ulps. It is taken both ways because one of the two is negative
        // and passes by itself: a result one ulp low in magnitude gives -1 and 1.
        if (one[i].want != one[i].want)
            CHECK(r != r);
        else if (one[i].tol)
            CHECK((int64_t)(bits(r) - bits(one[i].want)) <= one[i].tol &&
                  (int64_t)(bits(one[i].want) - bits(r)) <= one[i].tol);
        else
            CHECK_UINT(bits(r), bits(one[i].want));
        if (one[i].flags == ANY)
            CHECK_INT(fl & ~FE_INEXACT, 0);
        else
            CHECK_INT(fl, one[i].flags);
    }
    for (unsigned i = 0; i < sizeof two / sizeof *two; i++, n++) {
        CASE_AT(n);
        feclearexcept(FE_ALL_EXCEPT);
        double r = two[i].f(two[i].x, two[i].y);
        int fl = fetestexcept(FE_ALL_EXCEPT);
        if (two[i].want != two[i].want)
            CHECK(r != r);
        else
            CHECK_UINT(bits(r), bits(two[i].want));
        CHECK_INT(fl, two[i].flags);
    }
    /* remquo: the remainder of remainder() and the low quotient bits. */
    CASE_AT(-1);
    // No check below expects 99, so a remquo that failed to store a quotient would be noticed.
    int q = 99;
    CHECK(remquo(7.0, 2.0, &q) == -1.0 && q == 4);
    CHECK(remquo(-7.0, 2.0, &q) == 1.0 && q == -4);
    // 29 / -3 = -9.67 rounds to -10, and 29 - 30 = -1. C promises only three low quotient bits;
    // expecting -10 asks the library for at least four.
    CHECK(remquo(29.0, -3.0, &q) == -1.0 && q == -10);
    // The quotient (0x1p100 - 1) / 3 is far too large for an int. Its binary digits are 0101...01,
    // so the low three are 101, which is 5.
    CHECK(remquo(0x1p100, 3.0, &q) == remainder(0x1p100, 3.0) && (q & 7) == 5);
    /* Bessel functions: identities and recurrences. */
    CHECK(j1(-3.0) == -j1(3.0) && jn(3, -2.0) == -jn(3, 2.0) && jn(-3, 2.0) == -jn(3, 2.0));
    CHECK(jn(0, 5.0) == j0(5.0) && jn(1, 5.0) == j1(5.0) && yn(1, 5.0) == y1(5.0));
    // The value is about 0.348, where an ulp is 0x1p-54, so the strict bound allows an error of
    // less than two ulps.
    CHECK(fabs(jn(5, 7.0) - 0x1.643eef24d1d88p-2) < 0x1p-53);   /* J_5(7) */
    CHECK(fabs(yn(3, 2.0) + 0x1.20b670067d2f1p+0) < 0x1p-50);   /* Y_3(2) */
    CHECK(scalb(3.0, 4.0) == 48.0 && scalb(1.0, -INFINITY) == 0.0);
    // Clears what the calls above left behind, so that an invalid flag can only come from scalb
    // with the fractional exponent 0.5.
    feclearexcept(FE_ALL_EXCEPT);
    CHECK(isnan(scalb(1.0, 0.5)) && fetestexcept(FE_INVALID));
    /* lgamma_r and signgam give the sign of Gamma. */
    int sg = 0;
    CHECK(lgamma_r(-0.5, &sg) > 0 && sg == -1);
    // Gamma changes sign at each pole on the negative side: about -3.54 at -0.5, 2.36 at -1.5 and
    // -0.95 at -2.5.
    CHECK(lgamma_r(-1.5, &sg) > 0 && sg == 1);
    CHECK(lgamma_r(-0.0, &sg) == INFINITY && sg == -1);
    lgamma(-2.5);
    CHECK_INT(signgam, -1);
    // signgam still holds -1 from the call before, so this shows that a positive Gamma writes it
    // too.
    lgamma(3.0);
    CHECK_INT(signgam, 1);
    /* The l forms are the double functions; the f forms round the double
     * result once. */
    static const double xs[] = {0.3, -0.77, 0.999, 1.5, -12.0, 300.0};
    for (unsigned i = 0; i < sizeof xs / sizeof *xs; i++) {
        double x = xs[i];
        CASE_AT(i);
        CHECK_UINT(bits(atanl(x)), bits(atan(x)));
        CHECK_UINT(bits(sinhl(x)), bits(sinh(x)));
        CHECK_UINT(bits(cbrtl(x)), bits(cbrt(x)));
        CHECK_UINT(bits(atan2l(x, 0.5)), bits(atan2(x, 0.5)));
        CHECK_UINT(bits(hypotl(x, 2.0)), bits(hypot(x, 2.0)));
        CHECK_UINT(bits(fmodl(x, 0.7)), bits(fmod(x, 0.7)));
        // x is narrowed before both calls, since 0.3 has no exact float and the two functions
        // would otherwise see different arguments.
        CHECK(atanf((float)x) == (float)atan((float)x));
        CHECK(tanhf((float)x) == (float)tanh((float)x));
    }
    CHECK_INT(errno, 0);
    return check_done();
}
