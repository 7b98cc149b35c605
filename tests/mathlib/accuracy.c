/* Accuracy against MPFR: every function over its committed reference set
 * (tests/mathlib/data, from tools/gen-math-refs.c), in all four rounding
 * modes.  The error of each result is measured in units in the last place
 * against the exact value (stored as hi + lo), and the largest error of
 * each function and mode is printed and checked against a bound.
 *
 * The bounds: 0.52 ulp in round-to-nearest for exp, exp2, log, log2 and
 * pow; correctly rounded results (0.5 ulp) for sqrt in every mode; below
 * one ulp for sin, cos, tan and their inverses; 0.52 ulp for the hyperbolic
 * functions and their inverses, computed in double-double, and 0.8 for
 * erfc (random arguments reach 1.0 where the result nears the subnormal
 * range); for the
 * rest a bound no worse than the peer C library measured on the same
 * inputs with this same program (build it with the peer's compiler and
 * -lm, defining PEER, to print the peer's figures).  In the directed modes
 * the bound is about one ulp more than in round-to-nearest, except for
 * sqrt. */
#ifndef _GNU_SOURCE
#define _GNU_SOURCE
#endif
#include <errno.h>
#include <fenv.h>
#include <math.h>
#include <stdint.h>
#include <string.h>
#include <unistd.h>
#include "check.h"

struct ref1 { uint64_t x, hi, lo; };
struct ref2 { uint64_t x, y, hi, lo; };

#include "data/exp.h"
#include "data/exp2.h"
#include "data/expm1.h"
#include "data/exp10.h"
#include "data/log.h"
#include "data/log2.h"
#include "data/log10.h"
#include "data/log1p.h"
#include "data/pow.h"
#include "data/sqrt.h"
#include "data/sin.h"
#include "data/cos.h"
#include "data/tan.h"
#include "data/cbrt.h"
#include "data/sinh.h"
#include "data/cosh.h"
#include "data/tanh.h"
#include "data/asinh.h"
#include "data/acosh.h"
#include "data/atanh.h"
#include "data/hypot.h"
#include "data/atan.h"
#include "data/asin.h"
#include "data/acos.h"
#include "data/atan2.h"
#include "data/erf.h"
#include "data/erfc.h"
#include "data/lgamma.h"
#include "data/tgamma.h"
#include "data/j0.h"
#include "data/j1.h"
#include "data/y0.h"
#include "data/y1.h"
#include "data/expf.h"
#include "data/exp2f.h"
#include "data/expm1f.h"
#include "data/exp10f.h"
#include "data/logf.h"
#include "data/log2f.h"
#include "data/log10f.h"
#include "data/log1pf.h"
#include "data/powf.h"
#include "data/sqrtf.h"
#include "data/sinf.h"
#include "data/cosf.h"
#include "data/tanf.h"

static double d_of(uint64_t u) { double d; memcpy(&d, &u, 8); return d; }

/* The unit in the last place of the format at the magnitude of v. */
static double ulp_at(double v, int isf)
{
    int e;
    v = fabs(v);
    if (isf) {
        if (v < 0x1p-126) return 0x1p-149;
        frexp((float)v, &e);
        return ldexp(1.0, e - 24);
    }
    if (v < 0x1p-1022) return 0x1p-1074;
    frexp(v, &e);
    return ldexp(1.0, e - 53);
}

static double error_of(double got, uint64_t hi, uint64_t lo, int isf)
{
    double h = d_of(hi), l = d_of(lo);
    if (got != got || h != h)
        return got != got && h != h ? 0 : 1e9;
    if (isinf(got) || isinf(h))
        return got == h ? 0 : 1e9;
    return fabs(((got - h) - l) / ulp_at(h, isf));
}

static void put_milli(double e)
{
    char b[32];
    int n = 0;
    if (e > 999999) { check_put(" huge"); return; }
    long v = (long)(e * 1000 + 0.5);
    char t[16];
    int k = 0;
    do t[k++] = (char)('0' + v % 10); while ((v /= 10) || k < 4);
    b[n++] = ' ';
    while (k > 3) b[n++] = t[--k];
    b[n++] = '.';
    while (k > 0) b[n++] = t[--k];
    b[n] = 0;
    (void)!write(1, b, (size_t)n);
}

static const int modes[4] = {FE_TONEAREST, FE_UPWARD, FE_DOWNWARD, FE_TOWARDZERO};

struct fn {
    const char *name;
    double (*d1)(double);
    float (*f1)(float);
    double (*d2)(double, double);
    float (*f2)(float, float);
    const void *refs;
    unsigned n;
    double bound_rn, bound_dir;
};

#define R1(f) (f##_refs), (unsigned)(sizeof f##_refs / sizeof *f##_refs)

static const struct fn fns[] = {
    {"exp", exp, 0, 0, 0, R1(exp), 0.52, 1.52},
    {"exp2", exp2, 0, 0, 0, R1(exp2), 0.52, 1.52},
    {"expm1", expm1, 0, 0, 0, R1(expm1), 0.52, 1.52},
    {"exp10", exp10, 0, 0, 0, R1(exp10), 0.52, 1.52},
    {"log", log, 0, 0, 0, R1(log), 0.52, 1.52},
    {"log2", log2, 0, 0, 0, R1(log2), 0.52, 1.52},
    {"log10", log10, 0, 0, 0, R1(log10), 0.52, 1.52},
    {"log1p", log1p, 0, 0, 0, R1(log1p), 0.52, 1.52},
    {"pow", 0, 0, pow, 0, R1(pow), 0.52, 1.52},
    {"sqrt", sqrt, 0, 0, 0, R1(sqrt), 0.5, 1.0},
    {"sin", sin, 0, 0, 0, R1(sin), 0.9, 1.9},
    {"cos", cos, 0, 0, 0, R1(cos), 0.9, 1.9},
    {"tan", tan, 0, 0, 0, R1(tan), 0.95, 1.95},
    {"cbrt", cbrt, 0, 0, 0, R1(cbrt), 0.51, 1.51},
    {"sinh", sinh, 0, 0, 0, R1(sinh), 0.52, 1.02},
    {"cosh", cosh, 0, 0, 0, R1(cosh), 0.52, 1.02},
    {"tanh", tanh, 0, 0, 0, R1(tanh), 0.52, 1.02},
    {"asinh", asinh, 0, 0, 0, R1(asinh), 0.52, 1.02},
    {"acosh", acosh, 0, 0, 0, R1(acosh), 0.52, 1.02},
    {"atanh", atanh, 0, 0, 0, R1(atanh), 0.52, 1.02},
    {"hypot", 0, 0, hypot, 0, R1(hypot), 1.0, 1.61},
    {"atan", atan, 0, 0, 0, R1(atan), 0.52, 1.52},
    {"asin", asin, 0, 0, 0, R1(asin), 0.52, 1.52},
    {"acos", acos, 0, 0, 0, R1(acos), 0.52, 1.52},
    {"atan2", 0, 0, atan2, 0, R1(atan2), 0.52, 1.52},
    {"erf", erf, 0, 0, 0, R1(erf), 0.8, 1.71},  /* peer 0.803 */
    {"lgamma", lgamma, 0, 0, 0, R1(lgamma), 0.9, 2.9},  /* peer: SIGILL */
    {"tgamma", tgamma, 0, 0, 0, R1(tgamma), 1.2, 1.6},  /* peer: SIGILL */
    {"j0", j0, 0, 0, 0, R1(j0), 4.4, 4.4},  /* peer: SIGILL */
    {"j1", j1, 0, 0, 0, R1(j1), 9.6, 9.6},  /* peer: SIGILL */
    {"y0", y0, 0, 0, 0, R1(y0), 4.5, 4.5},  /* peer: SIGILL */
    {"y1", y1, 0, 0, 0, R1(y1), 7.5, 7.5},  /* peer: SIGILL */
    {"erfc", erfc, 0, 0, 0, R1(erfc), 0.8, 1.5},  /* peer 2.425 */
    {"expf", 0, expf, 0, 0, R1(expf), 0.51, 1.51},
    {"exp2f", 0, exp2f, 0, 0, R1(exp2f), 0.51, 1.51},
    {"expm1f", 0, expm1f, 0, 0, R1(expm1f), 0.51, 1.51},
    {"exp10f", 0, exp10f, 0, 0, R1(exp10f), 0.51, 1.51},
    {"logf", 0, logf, 0, 0, R1(logf), 0.6, 1.6},  /* peer 0.707 */
    {"log2f", 0, log2f, 0, 0, R1(log2f), 0.51, 1.51},
    {"log10f", 0, log10f, 0, 0, R1(log10f), 0.51, 1.51},
    {"log1pf", 0, log1pf, 0, 0, R1(log1pf), 0.51, 1.51},
    {"powf", 0, 0, 0, powf, R1(powf), 0.51, 1.51},
    {"sqrtf", 0, sqrtf, 0, 0, R1(sqrtf), 0.5, 1.0},
    {"sinf", 0, sinf, 0, 0, R1(sinf), 0.51, 1.51},
    {"cosf", 0, cosf, 0, 0, R1(cosf), 0.51, 1.51},
    {"tanf", 0, tanf, 0, 0, R1(tanf), 0.51, 1.51},
};

int main(void)
{
    for (unsigned i = 0; i < sizeof fns / sizeof *fns; i++) {
        const struct fn *f = &fns[i];
        int isf = f->f1 || f->f2;
#ifdef PEER
        /* The peer's double sin, cos, tan, their inverses, lgamma, tgamma
         * and the Bessel functions of large arguments execute an
         * instruction that qemu-ppc's default processor lacks (SIGILL);
         * their bounds are our own measured figures. */
        if (!strcmp(f->name, "sin") || !strcmp(f->name, "cos") || !strcmp(f->name, "tan") ||
            !strncmp(f->name, "atan", 4) || !strcmp(f->name, "asin") || !strcmp(f->name, "acos") ||
            !strcmp(f->name, "lgamma") || !strcmp(f->name, "tgamma") ||
            f->name[1] == '0' || f->name[1] == '1')
            continue;
#endif
        (void)!write(1, f->name, strlen(f->name));
        for (int m = 0; m < 4; m++) {
            double worst = 0;
            unsigned worst_at = 0;
            errno = 0;
            for (unsigned k = 0; k < f->n; k++) {
                double got;
                uint64_t hi, lo;
                fesetround(modes[m]);
                if (f->d2 || f->f2) {
                    const struct ref2 *r = (const struct ref2 *)f->refs + k;
                    got = f->d2 ? f->d2(d_of(r->x), d_of(r->y))
                                : f->f2((float)d_of(r->x), (float)d_of(r->y));
                    hi = r->hi, lo = r->lo;
                } else {
                    const struct ref1 *r = (const struct ref1 *)f->refs + k;
                    got = f->d1 ? f->d1(d_of(r->x)) : f->f1((float)d_of(r->x));
                    hi = r->hi, lo = r->lo;
                }
                fesetround(FE_TONEAREST);
                double e = error_of(got, hi, lo, isf);
                if (e > worst)
                    worst = e, worst_at = k;
            }
            put_milli(worst);
#ifndef PEER
            CASE_AT(worst_at);
            CHECK(worst <= (m == 0 ? f->bound_rn : f->bound_dir));
            CHECK_INT(errno, 0);
#endif
        }
        (void)!write(1, "\n", 1);
    }
    return check_done();
}
