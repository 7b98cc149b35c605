/* Special values and exception flags of the exponential, logarithm,
 * power, square-root and rounding functions: each case gives the exact
 * result (NaN matches any NaN) and the exact set of flags the call must
 * leave raised (flags not listed must stay clear).  errno must never
 * change.  Where the arithmetic decides a case that might be expected
 * otherwise, a comment says why.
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

// Three tables, for double functions of one and two arguments and for float functions, are walked
// by three like loops in main: clear the flags, call, then pass the result and the flags to
// check_result. Float results are widened to double there, so one routine judges all the tables. A
// last loop compares the long double names with the double ones. errno is set to 0 before the
// first call and tested after the last, so a change shows up only at the end, without the case
// that caused it.
#define INV FE_INVALID
#define DZ FE_DIVBYZERO
// With default handling, overflow always comes with inexact, and underflow is flagged only when
// the tiny result is also inexact, so OV and UF each name a pair.
#define OV (FE_OVERFLOW | FE_INEXACT)
#define UF (FE_UNDERFLOW | FE_INEXACT)
#define INX FE_INEXACT
// No set of flags equals -1. check_result handles the marker, so rows of all three tables may use
// it.
#define ANY -1 /* an exact result: inexact may be raised, nothing else */

// Comparing patterns tells -0.0 from 0.0, which == would treat as equal.
static uint64_t bits(double x) { uint64_t u; memcpy(&u, &x, 8); return u; }

struct c1 { const char *name; double (*f)(double); double x, want; int flags; };
struct c2 { const char *name; double (*f)(double, double); double x, y, want; int flags; };
struct c1f { const char *name; float (*f)(float); float x, want; int flags; };

static double nearbyint_(double x) { return nearbyint(x); }

// Many rows sit on either side of a limit. The logarithm of the largest double is about 709.783,
// so exp(709.78) is finite and exp(710.0) overflows. exp2(-1075.0) is exactly half the smallest
// subnormal, a tie that goes to the even 0, while exp2(-1074.5) is 0.707 of it and rounds up. For
// round, 0.49999999999999994 catches the method of adding 0.5 and truncating: that sum rounds to
// 1.0, but the answer is 0.
static const struct c1 one[] = {
    {"exp", exp, -INFINITY, 0.0, 0},
    {"exp", exp, INFINITY, INFINITY, 0},
    {"exp", exp, NAN, NAN, 0},
    {"exp", exp, 0.0, 1.0, 0},
    {"exp", exp, -0.0, 1.0, 0},
    {"exp", exp, 0x1p-60, 1.0, INX},
    {"exp", exp, 709.78, 0x1.fe9ce5c4c52b4p+1023, INX},
    {"exp", exp, 710.0, INFINITY, OV},
    {"exp", exp, 1000.0, INFINITY, OV},
    {"exp", exp, -708.5, 0x0.e6cf6d08897acp-1022, UF},
    {"exp", exp, -745.0, 0x1p-1074, UF},
    /* 2^-1075 is e^-745.133...: e^-745.2 is below half the smallest
     * subnormal, so it rounds to +0. */
    {"exp", exp, -745.2, 0.0, UF},
    {"exp", exp, -746.0, 0.0, UF},
    {"exp2", exp2, -INFINITY, 0.0, 0},
    {"exp2", exp2, 10.0, 1024.0, 0},
    {"exp2", exp2, -1022.0, 0x1p-1022, 0},
    {"exp2", exp2, -1075.0, 0.0, UF},
    {"exp2", exp2, -1074.5, 0x1p-1074, UF},
    {"exp2", exp2, 1023.5, 0x1.6a09e667f3bcdp+1023, INX},
    {"exp2", exp2, 1024.0, INFINITY, OV},
    {"expm1", expm1, -INFINITY, -1.0, 0},
    {"expm1", expm1, -0.0, -0.0, 0},
    {"expm1", expm1, 0x1p-1074, 0x1p-1074, UF},
    {"expm1", expm1, -100.0, -1.0, INX},
    {"expm1", expm1, 710.0, INFINITY, OV},
    {"exp10", exp10, 3.0, 1000.0, 0},
    {"exp10", exp10, -15.0, 1e-15, 0},
    {"exp10", exp10, 309.0, INFINITY, OV},
    {"exp10", exp10, -INFINITY, 0.0, 0},
    {"log", log, 1.0, 0.0, 0},
    {"log", log, 0.0, -INFINITY, DZ},
    {"log", log, -0.0, -INFINITY, DZ},
    {"log", log, -1.0, NAN, INV},
    {"log", log, -INFINITY, NAN, INV},
    {"log", log, INFINITY, INFINITY, 0},
    {"log", log, NAN, NAN, 0},
    {"log", log, 0x1p-1074, -0x1.74385446d71c3p+9, INX},
    {"log2", log2, 0x1p-1074, -1074.0, ANY},
    {"log2", log2, 8.0, 3.0, ANY},
    {"log2", log2, 0.0, -INFINITY, DZ},
    {"log2", log2, -2.0, NAN, INV},
    {"log10", log10, 0.0, -INFINITY, DZ},
    {"log10", log10, 1.0, 0.0, 0},
    {"log10", log10, -1e-300, NAN, INV},
    {"log1p", log1p, -1.0, -INFINITY, DZ},
    {"log1p", log1p, -2.0, NAN, INV},
    {"log1p", log1p, -0.0, -0.0, 0},
    {"log1p", log1p, INFINITY, INFINITY, 0},
    {"sqrt", sqrt, -0.0, -0.0, 0},
    {"sqrt", sqrt, 0.0, 0.0, 0},
    {"sqrt", sqrt, -1.0, NAN, INV},
    {"sqrt", sqrt, -INFINITY, NAN, INV},
    {"sqrt", sqrt, INFINITY, INFINITY, 0},
    {"sqrt", sqrt, NAN, NAN, 0},
    {"sqrt", sqrt, 2.0, 0x1.6a09e667f3bcdp+0, INX},
    {"sqrt", sqrt, 4.0, 2.0, 0},
    {"sqrt", sqrt, 0x1p-1074, 0x1p-537, 0},
    {"sqrt", sqrt, 0x1.fffffffffffffp+1023, 0x1.fffffffffffffp+511, INX},
    {"rint", rint, 2.5, 2.0, INX},
    {"rint", rint, -0.25, -0.0, INX},
    {"rint", rint, 0x1p52 + 1, 0x1p52 + 1, 0},
    {"nearbyint", nearbyint_, 2.5, 2.0, 0},
    {"nearbyint", nearbyint_, -3.5, -4.0, 0},
    {"floor", floor, -0.5, -1.0, ANY},
    {"floor", floor, 0.5, 0.0, ANY},
    {"floor", floor, -0.0, -0.0, 0},
    {"floor", floor, -INFINITY, -INFINITY, 0},
    {"floor", floor, -2.0, -2.0, 0},
    {"ceil", ceil, -0.5, -0.0, ANY},
    {"ceil", ceil, 0.5, 1.0, ANY},
    {"ceil", ceil, 0x1.fffffffffffffp+51, 0x1p52, ANY},
    {"trunc", trunc, -1.5, -1.0, ANY},
    {"trunc", trunc, NAN, NAN, 0},
    {"round", round, 2.5, 3.0, ANY},
    {"round", round, -2.5, -3.0, ANY},
    {"round", round, 0.49999999999999994, 0.0, ANY},
    {"round", round, -0.5, -1.0, ANY},
};

// 1.0 / 3.0 is not an integer, so pow(-8.0, 1.0 / 3.0) is invalid and not -2. Whether y is an odd
// integer decides the sign: -0.0 to the power -1 gives -INFINITY, to the power -2 INFINITY. 0x1p70
// is an even integer, so -1.5 overflows to plus infinity. pow(-2.0, -1075.0) is half the smallest
// subnormal and ties to zero, keeping the minus sign of an odd power.
static const struct c2 two[] = {
    {"pow", pow, -8.0, 1.0 / 3.0, NAN, INV},
    {"pow", pow, -2.0, 3.0, -8.0, ANY},
    {"pow", pow, -0.0, -1.0, -INFINITY, DZ},
    {"pow", pow, -0.0, -2.0, INFINITY, DZ},
    {"pow", pow, 0.0, -INFINITY, INFINITY, 0},
    {"pow", pow, -0.0, 3.0, -0.0, 0},
    {"pow", pow, 1.0, NAN, 1.0, 0},
    {"pow", pow, NAN, 0.0, 1.0, 0},
    {"pow", pow, NAN, 1.0, NAN, 0},
    {"pow", pow, -1.0, INFINITY, 1.0, 0},
    {"pow", pow, -1.0, -INFINITY, 1.0, 0},
    {"pow", pow, 0.5, INFINITY, 0.0, 0},
    {"pow", pow, 0.5, -INFINITY, INFINITY, 0},
    {"pow", pow, 2.0, -INFINITY, 0.0, 0},
    {"pow", pow, 2.0, INFINITY, INFINITY, 0},
    {"pow", pow, -INFINITY, 3.0, -INFINITY, 0},
    {"pow", pow, -INFINITY, -3.0, -0.0, 0},
    {"pow", pow, -INFINITY, 2.0, INFINITY, 0},
    {"pow", pow, 2.0, 1024.0, INFINITY, OV},
    {"pow", pow, -2.0, 1025.0, -INFINITY, OV},
    {"pow", pow, -2.0, -1075.0, -0.0, UF},
    /* An exact subnormal result: the special scaling forces underflow. */
    {"pow", pow, 2.0, -1074.0, 0x1p-1074, UF},
    {"pow", pow, 10.0, 0x1p-70, 1.0, INX},
    {"pow", pow, -1.5, 0x1p70, INFINITY, OV},
    {"pow", pow, 2.0, 0.5, 0x1.6a09e667f3bcdp+0, INX},
};

// The limits are those of float. The logarithm of the largest float is about 88.722839, between
// the first two arguments. 0x1p-150 is half the smallest subnormal and ties to 0, so
// exp2f(-150.0f) is 0 while exp2f(-149.0f) is exact.
static const struct c1f onef[] = {
    {"expf", expf, 88.72284f, INFINITY, OV},
    {"expf", expf, 88.72283f, 0x1.ffff08p+127f, INX},
    /* -103.97208f is -0x1.9fe368p6 exactly, just above log(2^-150): the
     * result rounds up to the smallest subnormal. */
    {"expf", expf, -103.97208f, 0x1p-149f, UF},
    {"expf", expf, -103.98f, 0.0f, UF},
    {"expf", expf, -INFINITY, 0.0f, 0},
    {"expf", expf, NAN, NAN, 0},
    {"exp2f", exp2f, -150.0f, 0.0f, UF},
    {"exp2f", exp2f, -149.0f, 0x1p-149f, ANY},
    {"exp2f", exp2f, 128.0f, INFINITY, OV},
    {"exp2f", exp2f, 3.0f, 8.0f, 0},
    {"logf", logf, 1.0f, 0.0f, 0},
    {"logf", logf, 0.0f, -INFINITY, DZ},
    {"logf", logf, -1.0f, NAN, INV},
    {"logf", logf, INFINITY, INFINITY, 0},
    {"logf", logf, 0x1p-149f, -0x1.9d1da0p+6f, INX},
    {"sqrtf", sqrtf, -0.0f, -0.0f, 0},
    {"sqrtf", sqrtf, -1.0f, NAN, INV},
    {"sqrtf", sqrtf, 2.0f, 0x1.6a09e6p+0f, INX},
    {"sqrtf", sqrtf, 0x1p-148f, 0x1p-74f, 0},
    {"exp10f", exp10f, 2.0f, 100.0f, 0},
    {"log2f", log2f, 0.0f, -INFINITY, DZ},
    {"log10f", log10f, -0.0f, -INFINITY, DZ},
    {"log1pf", log1pf, -1.0f, -INFINITY, DZ},
    {"expm1f", expm1f, -INFINITY, -1.0f, 0},
};

// seen is the flag set read by the caller as it passes the arguments, so nothing done in here can
// add to it. A float result or want arrives widened to double, which is exact and keeps the sign
// of zero, so the bit comparison is as strict for float as for double.
static void check_result(double got, double want, int flags, int seen)
{
    // Only a NaN differs from itself; its sign and payload are not compared.
    if (want != want)
        CHECK(got != got);
    else
        CHECK_UINT(bits(got), bits(want));
    // The set must match in full, so a flag too many fails as well as one missing; with ANY,
    // inexact is masked out and the rest must be clear.
    if (flags != ANY)
        CHECK_INT(seen, flags);
    else
        CHECK_INT(seen & ~FE_INEXACT, 0);
}

int main(void)
{
    // Library functions do not reset errno to 0, so a value left from before would fail the test
    // at the end.
    errno = 0;
    // Counts on through all three tables, which gives each row a number of its own; a row of two
    // has its index plus the row count of one.
    long n = 0;
    for (unsigned i = 0; i < sizeof one / sizeof *one; i++, n++) {
        CASE_AT(n);
        // Flags stay raised until cleared, so without this a row would also show those of the rows
        // before it.
        feclearexcept(FE_ALL_EXCEPT);
        double r = one[i].f(one[i].x);
        check_result(r, one[i].want, one[i].flags, fetestexcept(FE_ALL_EXCEPT));
    }
    for (unsigned i = 0; i < sizeof two / sizeof *two; i++, n++) {
        CASE_AT(n);
        feclearexcept(FE_ALL_EXCEPT);
        double r = two[i].f(two[i].x, two[i].y);
        check_result(r, two[i].want, two[i].flags, fetestexcept(FE_ALL_EXCEPT));
    }
    for (unsigned i = 0; i < sizeof onef / sizeof *onef; i++, n++) {
        CASE_AT(n);
        feclearexcept(FE_ALL_EXCEPT);
        // Kept in a float, so that the value judged is the one of float precision.
        float r = onef[i].f(onef[i].x);
        check_result(r, onef[i].want, onef[i].flags, fetestexcept(FE_ALL_EXCEPT));
    }
    /* The long double names compute exactly what the double ones do. */
    CASE_AT(-1);
    // 1e300 makes exp overflow and 0x1p-1070 is subnormal, so the two names are compared at the
    // ends of the range as well as on ordinary values.
    static const double xs[] = {0.7, -3.25, 1e300, 0x1p-1070, 700.0};
    for (unsigned i = 0; i < sizeof xs / sizeof *xs; i++) {
        double x = xs[i];
        CHECK_UINT(bits(expl(x)), bits(exp(x)));
        // fabs keeps -3.25 inside the domain of log, pow and sqrt. Without it both sides would be
        // NaN, and this comparison, unlike check_result, has no case for NaN.
        CHECK_UINT(bits(logl(fabs(x))), bits(log(fabs(x))));
        CHECK_UINT(bits(powl(fabs(x), 0.3)), bits(pow(fabs(x), 0.3)));
        CHECK_UINT(bits(sqrtl(fabs(x))), bits(sqrt(fabs(x))));
        CHECK_UINT(bits(rintl(x)), bits(rint(x)));
    }
    // Covers the calls of the long double loop as well as the tables.
    CHECK_INT(errno, 0);
    return check_done();
}
