/* Every float of half a binade (2^22 inputs) through the float functions,
 * against the double functions rounded once to float, which are correctly
 * rounded but for inputs within about 2^-29 ulp of a tie: no result may
 * differ by more than one ulp, and the share of one-ulp differences (the
 * float algorithms evaluate shorter polynomials in double, so results
 * within about 2^-12 ulp of a tie may round either way) is bounded. */
// vela-test: cflags=-fno-builtin
// vela-test: timeout=100
#include <math.h>
#include <stdint.h>
#include <string.h>
#include "check.h"

static float f_of(uint32_t u) { float f; memcpy(&f, &u, 4); return f; }
static uint32_t u_of(float f) { uint32_t u; memcpy(&u, &f, 4); return u; }

static long differences(float (*f)(float), double (*d)(double), uint32_t lo, uint32_t hi)
{
    long n = 0;
    for (uint32_t u = lo; u < hi; u++) {
        float x = f_of(u);
        uint32_t a = u_of(f(x)), b = u_of((float)d(x));
        if (a != b) {
            n++;
            CHECK(a - b + 1 <= 2);  /* within one ulp (same sign here) */
        }
    }
    return n;
}

int main(void)
{
    /* sin and cos on [0.5, 0.75), log on [1, 1.5), exp on [-1, -0.75),
     * exp2 on [1, 1.5); the bound on the count of differences is about
     * twice the count measured. */
    static const struct { float (*f)(float); double (*d)(double); uint32_t lo, hi; long most; } runs[] = {
        {sinf, sin, 0x3f000000, 0x3f400000, 120},
        {cosf, cos, 0x3f000000, 0x3f400000, 8},
        {logf, log, 0x3f800000, 0x3fc00000, 64000},
        {expf, exp, 0xbf400000, 0xbf800000, 6200},
        {exp2f, exp2, 0x3f800000, 0x3fc00000, 4400},
    };
    for (unsigned i = 0; i < sizeof runs / sizeof *runs; i++) {
        CASE_AT(i);
        long n = differences(runs[i].f, runs[i].d, runs[i].lo, runs[i].hi);
        CHECK(n <= runs[i].most);
#ifdef MEASURE
        check_put_ll(n, 0);
        check_put("\n");
#endif
    }
    return check_done();
}
