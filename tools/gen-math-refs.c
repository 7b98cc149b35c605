/* gen-math-refs: reference values for the accuracy tests of mathlib,
 * computed with MPFR (Debian's libmpfr-dev) and written as C headers under
 * tests/mathlib/data/ (tools/gen-math runs it, for make regen; the output is
 * committed).
 *
 *   cc -O2 -o gen-math-refs tools/gen-math-refs.c -lmpfr -lgmp -lm
 *   ./gen-math-refs FUNCTION > tests/mathlib/data/FUNCTION.h
 *
 * For each input the exact result is stored as a double-double hi + lo
 * (hi the correctly rounded double, lo the rounded rest), so that the test
 * measures the error of a result in fractions of a unit in the last place,
 * in every rounding mode.  Inputs are pseudo-random (a fixed xorshift
 * seed) over the whole domain, with dense sets where functions are hard:
 * around 0, near 1 for the logarithms, near the overflow and underflow
 * thresholds, subnormals, large arguments for the trigonometric reduction,
 * integers and near-integers for pow, and near-multiples of pi/2. */
#include <math.h>
#include <mpfr.h>
#include <stdint.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

#define PREC 320

static uint64_t state = 0x9e3779b97f4a7c15ull;
static uint64_t rnd(void)
{
    state ^= state << 13;
    state ^= state >> 7;
    state ^= state << 17;
    return state;
}
static double unif(double a, double b) { return a + (b - a) * ((rnd() >> 11) * 0x1p-53); }
static uint64_t bits(double x) { uint64_t u; memcpy(&u, &x, 8); return u; }
static double dbl(uint64_t u) { double x; memcpy(&x, &u, 8); return x; }
/* A positive double with a random exponent in [emin, emax] and random bits. */
static double logunif(int emin, int emax)
{
    int e = emin + (int)(rnd() % (uint64_t)(emax - emin + 1));
    return ldexp(1.0 + (rnd() >> 12) * 0x1p-52, e);
}

typedef int (*mfn1)(mpfr_t, const mpfr_t, mpfr_rnd_t);
typedef int (*mfn2)(mpfr_t, const mpfr_t, const mpfr_t, mpfr_rnd_t);

static int count;
static int is_float;

static void emit_value(mpfr_t v)
{
    double hi = mpfr_get_d(v, MPFR_RNDN);
    mpfr_t t;
    mpfr_init2(t, PREC);
    mpfr_sub_d(t, v, hi, MPFR_RNDN);
    double lo = isinf(hi) ? 0 : mpfr_get_d(t, MPFR_RNDN);
    mpfr_clear(t);
    printf(" 0x%016llx, 0x%016llx},\n", (unsigned long long)bits(hi), (unsigned long long)bits(lo));
}

/* Keeps only inputs whose result is finite and not below the subnormal
 * range: overflow and underflow to zero are tested as special values. */
static int usable(mpfr_t v)
{
    if (!mpfr_number_p(v))
        return 0;
    if (mpfr_zero_p(v))
        return 1;
    double hi = mpfr_get_d(v, MPFR_RNDN);
    if (isinf(hi) || fabs(hi) > 0x1.fffffffffffffp1023)
        return 0;
    if (fabs(hi) < (is_float ? 0x1p-149 : 0x1p-1074))
        return 0;
    if (is_float && fabs(hi) >= 0x1p128)
        return 0;
    return 1;
}

static void one(mfn1 f, double x)
{
    if (is_float)
        x = (float)x;
    mpfr_t a, v;
    mpfr_inits2(PREC, a, v, (mpfr_ptr)0);
    mpfr_set_d(a, x, MPFR_RNDN);
    f(v, a, MPFR_RNDN);
    if (usable(v)) {
        printf("    {0x%016llx,", (unsigned long long)bits(x));
        emit_value(v);
        count++;
    }
    mpfr_clears(a, v, (mpfr_ptr)0);
}

static void two(mfn2 f, double x, double y)
{
    if (is_float) {
        x = (float)x;
        y = (float)y;
    }
    mpfr_t a, b, v;
    mpfr_inits2(PREC, a, b, v, (mpfr_ptr)0);
    mpfr_set_d(a, x, MPFR_RNDN);
    mpfr_set_d(b, y, MPFR_RNDN);
    f(v, a, b, MPFR_RNDN);
    if (usable(v)) {
        printf("    {0x%016llx, 0x%016llx,", (unsigned long long)bits(x), (unsigned long long)bits(y));
        emit_value(v);
        count++;
    }
    mpfr_clears(a, b, v, (mpfr_ptr)0);
}

/* Inputs around 0: +-2^e for a spread of e, with random significands. */
static void around_zero(mfn1 f, int emin, int n)
{
    for (int i = 0; i < n; i++) {
        double x = logunif(emin, -1);
        one(f, rnd() & 1 ? -x : x);
    }
}

static void gen_exp_like(mfn1 f, double lo, double hi, double ovf, double unf, double tiny_e)
{
    for (int i = 0; i < 1400; i++)
        one(f, unif(lo, hi));
    around_zero(f, (int)tiny_e, 300);
    for (int i = 0; i < 150; i++)
        one(f, unif(ovf - 1, ovf));
    for (int i = 0; i < 150; i++)
        one(f, unif(unf, unf + 30));
    for (int i = 0; i < 100; i++)
        one(f, unif(-1, 1));
}

static void gen_log_like(mfn1 f, int emin, int emax, double sub)
{
    for (int i = 0; i < 1200; i++)
        one(f, logunif(emin, emax));
    for (int i = 0; i < 500; i++)
        one(f, unif(0.9, 1.1));
    for (int i = 0; i < 100; i++)
        one(f, 1.0 + (rnd() & 1 ? -1 : 1) * logunif(-60, -5));
    for (int i = 0; i < 100; i++)
        one(f, sub * (double)((rnd() >> 20) + 1) / 0x1p44);
}

static void gen_pow(int isf)
{
    /* x log-uniform, y chosen so that x^y lands anywhere in range. */
    double top = isf ? 88 : 709, bot = isf ? -103 : -744;
    for (int i = 0; i < 1200; i++) {
        double x = isf ? logunif(-120, 120) : logunif(-1020, 1020);
        double t = unif(bot, top);
        double l = log(x);
        if (l == 0)
            continue;
        two(mpfr_pow, x, t / l);
    }
    /* x near 1 with large y. */
    for (int i = 0; i < 200; i++) {
        double x = 1.0 + (rnd() & 1 ? -1 : 1) * logunif(isf ? -23 : -52, -10);
        double y = unif(-1, 1) * 500 / fabs(log(x)) * (isf ? 0.1 : 1);
        two(mpfr_pow, x, y);
    }
    /* Integer and near-integer y, and negative x with integer y. */
    for (int i = 0; i < 300; i++) {
        double x = unif(-20, 20);
        double y = (double)(int)unif(-60, 60);
        if (i & 1)
            y += (rnd() & 1 ? 1 : -1) * 0x1p-30;
        if (y != (double)(long)y)
            x = fabs(x);
        two(mpfr_pow, x, y);
    }
    for (int i = 0; i < 200; i++)
        two(mpfr_pow, unif(0, 4), unif(-10, 10));
}

static void gen_trig(mfn1 f, int isf)
{
    for (int i = 0; i < 800; i++)
        one(f, unif(-10, 10));
    around_zero(f, isf ? -40 : -80, 200);
    for (int i = 0; i < 300; i++)
        one(f, (rnd() & 1 ? -1 : 1) * logunif(3, isf ? 30 : 100));
    for (int i = 0; i < 300; i++)
        one(f, (rnd() & 1 ? -1 : 1) * logunif(isf ? 30 : 100, isf ? 127 : 1023));
    /* Near multiples of pi/2. */
    for (int i = 0; i < 300; i++) {
        double k = (double)(int)unif(-100000, 100000);
        double x = k * 1.5707963267948966;
        uint64_t u = bits(x) + (int64_t)(rnd() % 64) - 32;
        one(f, dbl(u));
    }
    /* Famous hard reductions. */
    one(f, 0x1.6ac5b262ca1ffp+849);
    one(f, 0x1.8e3b3b9d7ba4cp+1023);
    one(f, 1e22);
    one(f, 0x1.921fb54442d18p+1);
    one(f, 0x1.921fb54442d18p+0);
}

/* The other elementary functions: uniform over [lo, hi], log-uniform
 * magnitudes 2^emin .. 2^emax of either sign (or positive only), and the
 * neighbourhood of 0. */
static void gen_range(mfn1 f, double lo, double hi, int emin, int emax, int both_signs, int zero_e)
{
    for (int i = 0; i < 1000; i++)
        one(f, unif(lo, hi));
    for (int i = 0; i < 600; i++) {
        double x = logunif(emin, emax);
        one(f, both_signs && (rnd() & 1) ? -x : x);
    }
    if (zero_e)
        around_zero(f, zero_e, 300);
}

static void gen_hypot(void)
{
    for (int i = 0; i < 1000; i++)
        two(mpfr_hypot, unif(-10, 10), unif(-10, 10));
    for (int i = 0; i < 600; i++) {
        int e = (int)(rnd() % 2000) - 1000;
        two(mpfr_hypot, logunif(e, e), logunif(e - 30, e + 2));
    }
    for (int i = 0; i < 200; i++)
        two(mpfr_hypot, logunif(-1074, -1000), logunif(-1074, -1000));
}

static void gen_atan2(void)
{
    for (int i = 0; i < 1000; i++)
        two(mpfr_atan2, unif(-10, 10), unif(-10, 10));
    for (int i = 0; i < 800; i++) {
        int e = (int)(rnd() % 1600) - 800;
        double y = logunif(e, e), x = logunif(e - 60, e + 60);
        two(mpfr_atan2, rnd() & 1 ? -y : y, rnd() & 1 ? -x : x);
    }
}

static int mpfr_exp10_(mpfr_t r, const mpfr_t x, mpfr_rnd_t m) { return mpfr_exp10(r, x, m); }

int main(int argc, char **argv)
{
    if (argc != 2) {
        fprintf(stderr, "usage: gen-math-refs FUNCTION\n");
        return 2;
    }
    const char *w = argv[1];
    size_t n = strlen(w);
    is_float = w[n - 1] == 'f' && strcmp(w, "erf");
    int binary = !strcmp(w, "pow") || !strcmp(w, "powf") || !strcmp(w, "hypot") || !strcmp(w, "hypotf") ||
                 !strcmp(w, "atan2") || !strcmp(w, "atan2f");
    printf("/* Generated by tools/gen-math-refs.c %s; do not edit.  Each entry: the\n"
           " * input%s (bits of the double%s), then the exact result as hi + lo. */\n",
           w, binary ? "s" : "", is_float ? " that holds the float" : "");
    printf("static const struct %s %s_refs[] = {\n", binary ? "ref2" : "ref1", w);
    if (!strcmp(w, "exp") || !strcmp(w, "expf")) {
        if (is_float)
            gen_exp_like(mpfr_exp, -103, 88.7, 88.72, -103.9, -30);
        else
            gen_exp_like(mpfr_exp, -745, 709.7, 709.78, -745.1, -60);
    } else if (!strcmp(w, "exp2") || !strcmp(w, "exp2f")) {
        if (is_float)
            gen_exp_like(mpfr_exp2, -149, 127.9, 127.99, -149.9, -30);
        else
            gen_exp_like(mpfr_exp2, -1074, 1023.9, 1023.99, -1074.9, -60);
    } else if (!strcmp(w, "expm1") || !strcmp(w, "expm1f")) {
        gen_exp_like(mpfr_expm1, -40, is_float ? 88.7 : 709.7, is_float ? 88.72 : 709.78, -40, -60);
    } else if (!strcmp(w, "exp10") || !strcmp(w, "exp10f")) {
        gen_exp_like(mpfr_exp10_, is_float ? -45 : -323, is_float ? 38.5 : 308.2, is_float ? 38.53 : 308.25,
                     is_float ? -45.1 : -323.3, -60);
    } else if (!strcmp(w, "log") || !strcmp(w, "logf")) {
        gen_log_like(mpfr_log, is_float ? -126 : -1022, is_float ? 127 : 1023, is_float ? 0x1p-126 : 0x1p-1022);
    } else if (!strcmp(w, "log2") || !strcmp(w, "log2f")) {
        gen_log_like(mpfr_log2, is_float ? -126 : -1022, is_float ? 127 : 1023, is_float ? 0x1p-126 : 0x1p-1022);
    } else if (!strcmp(w, "log10") || !strcmp(w, "log10f")) {
        gen_log_like(mpfr_log10, is_float ? -126 : -1022, is_float ? 127 : 1023, is_float ? 0x1p-126 : 0x1p-1022);
    } else if (!strcmp(w, "log1p") || !strcmp(w, "log1pf")) {
        gen_log_like(mpfr_log1p, is_float ? -126 : -1022, is_float ? 127 : 1023, is_float ? 0x1p-126 : 0x1p-1022);
        around_zero(mpfr_log1p, is_float ? -40 : -70, 300);
        for (int i = 0; i < 200; i++)
            one(mpfr_log1p, unif(-1, 0));
    } else if (!strcmp(w, "pow") || !strcmp(w, "powf")) {
        gen_pow(is_float);
    } else if (!strcmp(w, "sqrt") || !strcmp(w, "sqrtf")) {
        gen_log_like(mpfr_sqrt, is_float ? -126 : -1022, is_float ? 127 : 1023, is_float ? 0x1p-126 : 0x1p-1022);
    } else if (!strcmp(w, "sin") || !strcmp(w, "sinf")) {
        gen_trig(mpfr_sin, is_float);
    } else if (!strcmp(w, "cos") || !strcmp(w, "cosf")) {
        gen_trig(mpfr_cos, is_float);
    } else if (!strcmp(w, "tan") || !strcmp(w, "tanf")) {
        gen_trig(mpfr_tan, is_float);
    } else if (!strcmp(w, "cbrt") || !strcmp(w, "cbrtf")) {
        gen_range(mpfr_cbrt, -10, 10, is_float ? -149 : -1074, is_float ? 127 : 1023, 1, 0);
    } else if (!strcmp(w, "sinh") || !strcmp(w, "sinhf")) {
        gen_range(mpfr_sinh, -25, 25, -3, is_float ? 6 : 9, 1, is_float ? -30 : -60);
    } else if (!strcmp(w, "cosh") || !strcmp(w, "coshf")) {
        gen_range(mpfr_cosh, -25, 25, -3, is_float ? 6 : 9, 1, is_float ? -30 : -60);
    } else if (!strcmp(w, "tanh") || !strcmp(w, "tanhf")) {
        gen_range(mpfr_tanh, -3, 3, -3, 5, 1, is_float ? -30 : -60);
        if (!is_float)
            one(mpfr_tanh, 0x1.ce5b15e6d61d7p-52);  /* once rounded up from x */
    } else if (!strcmp(w, "asinh") || !strcmp(w, "asinhf")) {
        gen_range(mpfr_asinh, -3, 3, -3, is_float ? 127 : 1023, 1, is_float ? -30 : -60);
    } else if (!strcmp(w, "acosh") || !strcmp(w, "acoshf")) {
        gen_range(mpfr_acosh, 1, 3, 0, is_float ? 127 : 1023, 0, 0);
    } else if (!strcmp(w, "atanh") || !strcmp(w, "atanhf")) {
        gen_range(mpfr_atanh, -1, 1, -12, -1, 1, is_float ? -30 : -60);
    } else if (!strcmp(w, "atan") || !strcmp(w, "atanf")) {
        gen_range(mpfr_atan, -4, 4, -10, is_float ? 127 : 1023, 1, is_float ? -30 : -60);
    } else if (!strcmp(w, "asin") || !strcmp(w, "asinf")) {
        gen_range(mpfr_asin, -1, 1, -20, -1, 1, is_float ? -30 : -60);
    } else if (!strcmp(w, "acos") || !strcmp(w, "acosf")) {
        gen_range(mpfr_acos, -1, 1, -20, -1, 1, is_float ? -30 : -60);
    } else if (!strcmp(w, "erf") || !strcmp(w, "erff")) {
        gen_range(mpfr_erf, -6, 6, -3, 2, 1, is_float ? -30 : -60);
    } else if (!strcmp(w, "erfc") || !strcmp(w, "erfcf")) {
        gen_range(mpfr_erfc, -6, 27, -3, 4, 1, is_float ? -30 : -60);
        one(mpfr_erfc, 3.0);
    } else if (!strcmp(w, "lgamma") || !strcmp(w, "lgammaf")) {
        /* Positive arguments, and negative ones away from the zeros of
         * lgamma next to -2 .. -10. */
        gen_range(mpfr_lngamma, 0, 12, -20, is_float ? 120 : 1000, 0, 0);
        for (int i = 0; i < 300; i++)
            one(mpfr_lngamma, -unif(10.1, 170));
    } else if (!strcmp(w, "tgamma") || !strcmp(w, "tgammaf")) {
        gen_range(mpfr_gamma, 0, 12, -20, is_float ? 5 : 7, 0, 0);
        for (int i = 0; i < 600; i++)
            one(mpfr_gamma, unif(is_float ? -40 : -170, -0.01));
        /* Negative arguments near 0, where Gamma x is about 1/x. */
        for (int i = 0; i < 200; i++)
            one(mpfr_gamma, -logunif(is_float ? -30 : -60, -1));
        if (!is_float)
            one(mpfr_gamma, -0x1.6cba6da5c9ea5p-30);
    } else if (!strcmp(w, "j0")) {
        gen_range(mpfr_j0, 0, 40, -20, 60, 1, -60);
    } else if (!strcmp(w, "j1")) {
        gen_range(mpfr_j1, 0, 40, -20, 60, 1, -60);
    } else if (!strcmp(w, "y0")) {
        gen_range(mpfr_y0, 0, 40, -20, 60, 0, 0);
    } else if (!strcmp(w, "y1")) {
        gen_range(mpfr_y1, 0, 40, -20, 60, 0, 0);
    } else if (!strcmp(w, "atan2") || !strcmp(w, "atan2f")) {
        gen_atan2();
    } else if (!strcmp(w, "hypot") || !strcmp(w, "hypotf")) {
        gen_hypot();
    } else {
        fprintf(stderr, "gen-math-refs: unknown function %s\n", w);
        return 2;
    }
    printf("};\n");
    fprintf(stderr, "%s: %d cases\n", w, count);
    return 0;
}
