/* sin, cos, tan and sincos: special values and flags, hard reductions
 * (values from MPFR), and the identities the library promises: sincos
 * gives exactly sin and cos, the l and f forms agree with the double
 * functions, errno never changes.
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

static uint64_t bits(double x) { uint64_t u; memcpy(&u, &x, 8); return u; }

struct c1 { double (*f)(double); double x, want; int flags; };
#define INV FE_INVALID
#define INX FE_INEXACT
#define UF (FE_UNDERFLOW | FE_INEXACT)

static const struct c1 cases[] = {
    {sin, 0.0, 0.0, 0},
    {sin, -0.0, -0.0, 0},
    {sin, 1e-300, 1e-300, INX},
    {sin, 0x1p-1074, 0x1p-1074, UF},
    {sin, INFINITY, NAN, INV},
    {sin, NAN, NAN, 0},
    {sin, 0x1.921fb54442d18p+1, 0x1.1a62633145c07p-53, INX},   /* sin(M_PI) */
    {sin, 1e22, -0x1.b453ab76bf397p-1, INX},                  /* -0.8522008497671888 */
    /* The double nearest a multiple of pi/2 in relative terms. */
    {cos, 0x1.6ac5b262ca1ffp+849, -0x1.14ae72e6ba22fp-61, INX},
    {sin, 0x1.6ac5b262ca1ffp+849, 1.0, INX},
    {cos, 0.0, 1.0, 0},
    {cos, -0.0, 1.0, 0},
    {cos, 1e-10, 1.0, INX},
    {cos, -INFINITY, NAN, INV},
    {cos, 0x1.921fb54442d18p+0, 0x1.1a62633145c07p-54, INX},   /* cos(M_PI/2) */
    {cos, 0x1.8e3b3b9d7ba4cp+1023, -0x1.bd056be5080f9p-2, INX},
    {tan, 0.0, 0.0, 0},
    {tan, -0.0, -0.0, 0},
    {tan, 0x1p-1060, 0x1p-1060, UF},
    {tan, 0x1.921fb54442d18p-1, 0x1.fffffffffffffp-1, INX},   /* tan(M_PI/4) */
    {tan, 0x1.921fb54442d18p+0, 0x1.d02967c31cdb5p+53, INX},  /* tan(M_PI/2) */
    {tan, INFINITY, NAN, INV},
};

int main(void)
{
    errno = 0;
    for (unsigned i = 0; i < sizeof cases / sizeof *cases; i++) {
        CASE_AT(i);
        feclearexcept(FE_ALL_EXCEPT);
        double r = cases[i].f(cases[i].x);
        int fl = fetestexcept(FE_ALL_EXCEPT);
        if (cases[i].want != cases[i].want)
            CHECK(r != r);
        else
            CHECK_UINT(bits(r), bits(cases[i].want));
        CHECK_INT(fl, cases[i].flags);
    }
    /* sincos and the l forms are the double functions, bit for bit, over
     * every reduction path. */
    CASE_AT(-1);
    double x = 0x1p-30;
    for (int i = 0; i < 3000; i++, x *= -1.0371) {
        double s, c;
        sincos(x, &s, &c);
        CHECK_UINT(bits(s), bits(sin(x)));
        CHECK_UINT(bits(c), bits(cos(x)));
        CHECK_UINT(bits(sinl(x)), bits(sin(x)));
        CHECK_UINT(bits(cosl(x)), bits(cos(x)));
        CHECK_UINT(bits(tanl(x)), bits(tan(x)));
        float sf, cf, xf = (float)x;
        sincosf(xf, &sf, &cf);
        CHECK(sf == sinf(xf) && cf == cosf(xf));
    }
    CHECK_INT(errno, 0);
    return check_done();
}
