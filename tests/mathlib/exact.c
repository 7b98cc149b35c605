/* The functions whose results are exactly defined (square root, rounding
 * to integers, conversions, fused multiply-add, manipulation of the
 * representation), over special values, boundaries and pseudo-random
 * inputs in all four rounding modes, against the peer C library: each
 * function and mode prints a digest of the result bits and the flags
 * raised.  The inexact flag is left out for floor, ceil, trunc and round,
 * for which ISO C leaves it open.  Conversions out of range give an
 * unspecified value: only their invalid flag is digested. */
// vela-test: diff
// vela-test: cflags=-Wl,--no-warn-mismatch -fno-builtin
#ifndef _GNU_SOURCE
#define _GNU_SOURCE
#endif
#include <fenv.h>
#include <math.h>
#include <stdint.h>
#include <string.h>
#include <unistd.h>

// fill builds one array of 600 inputs, and every RUN1 or RUN2 line in main walks it once per
// rounding mode, folding each result and its flags into the shared hash h, which put then prints.
// Nothing is judged here: the printed lines are the result, so the seed, the input order and the
// order of mixing must stay the same on both sides of a comparison. The macros paste their
// expression into the loop, where it may use x and xf, and in RUN2 also y and yf.
static uint64_t bits(double x) { uint64_t u; memcpy(&u, &x, 8); return u; }
static double dbl(uint64_t u) { double x; memcpy(&x, &u, 8); return x; }
static uint32_t fbits(float x) { uint32_t u; memcpy(&u, &x, 4); return u; }

// The seed is fixed so that each run sees the same inputs. It must not be 0, because the shifts
// and xors of rnd would then return 0 for ever.
static uint64_t state = 0x2545f4914f6cdd1dull;
static uint64_t rnd(void) { state ^= state << 13; state ^= state >> 7; state ^= state << 17; return state; }

// Must be at least the 40 entries of fixed, and must not be a multiple of 7, or the stride in RUN2
// would reach only a seventh of the array as y.
enum { NX = 600 };
static double xs[NX];

static void fill(void)
{
    static const double fixed[] = {
        0.0, -0.0, INFINITY, -INFINITY, NAN, -NAN, 1.0, -1.0, 0.5, -0.5, 1.5, -1.5, 2.5, -2.5,
        0.49999999999999994, -0.49999999999999994, 0x1p52, -0x1p52, 0x1p52 + 1, 0x1p51 + 0.5,
        -0x1p51 - 0.5, 0x1.fffffffffffffp+51, 0x1p-1074, -0x1p-1074, 0x1p-1022, 0x1.fffffffffffffp-1023,
        0x1.fffffffffffffp+1023, -0x1.fffffffffffffp+1023, 2147483647.5, -2147483648.5, 2147483648.0,
        -2147483649.0, 0x1p63, -0x1p63, 0x1.fffffffffffffp+62, 1e300, 3.0, 7.0, 0x1p-540, 16777216.5,
    };
    unsigned n = sizeof fixed / sizeof *fixed;
    memcpy(xs, fixed, sizeof fixed);
    for (unsigned i = n; i < NX; i++) {
        uint64_t u = rnd();
        switch (i % 4) {
        case 0: xs[i] = dbl(u); break;                                    /* any pattern */
        // Keeps the sign and fraction but sets the exponent field to 0x3fd plus 0 to 59, so
        // magnitudes run from 0.25 to just under 0x1p58: from pure fractions to values with no
        // fraction bits left.
        case 1: xs[i] = dbl((u & 0x800fffffffffffffull) | (uint64_t)(0x3fd + (u >> 52) % 60) << 52); break;
        // The 24 bits kept give multiples of 0.25 up to 4194303.75; a remainder of 2 modulo 4 is
        // an exact tie, as 10 * 0.25 = 2.5.
        case 2: xs[i] = (double)(int64_t)(u >> 40) * 0.25; break;            /* near halves */
        // The shift of 0 to 15 brings zeros into the sign and exponent; from 12 on both are clear
        // and the value is subnormal or zero.
        default: xs[i] = dbl(u >> (u & 15)); break;                       /* small and subnormal */
        }
        // A random pattern may be a signalling NaN. Replacing every random NaN leaves only the NAN
        // and -NAN of fixed.
        if (xs[i] != xs[i])
            xs[i] = 1.25;
    }
}

static uint64_t h;
// Takes the bytes from the lowest up by shifting, so the digest does not depend on the byte order
// of the machine; the multiplication makes it depend on the order of the values.
static void mix(uint64_t v) { for (int i = 0; i < 8; i++) h = (h ^ (v >> 8 * i & 0xff)) * 0x100000001b3ull; }
// Gives all NaNs one pattern, as their sign and payload may differ between libraries; zeros keep
// their sign.
static uint64_t canon(double r) { return r != r ? 0x7ff8000000000000ull : bits(r); }
static uint32_t fcanon(float r) { return r != r ? 0x7fc00000u : fbits(r); }

// Everything but the name takes 20 characters, so a name may have at most 44 before b overflows.
static void put(const char *name, int mode)
{
    char b[64];
    int n = 0;
    while (*name) b[n++] = *name++;
    b[n++] = ' ';
    b[n++] = (char)('0' + mode);
    b[n++] = ' ';
    for (int i = 60; i >= 0; i -= 4) b[n++] = "0123456789abcdef"[h >> i & 15];
    b[n++] = '\n';
    (void)!write(1, b, (size_t)n);
}

#define FLAGS(mask) mix((uint64_t)fetestexcept(FE_ALL_EXCEPT & (mask)))
#define NOINX (FE_ALL_EXCEPT & ~FE_INEXACT)

// The index is the digit put prints: 0 nearest, 1 toward zero, 2 upward, 3 downward.
static const int modes[4] = {FE_TONEAREST, FE_TOWARDZERO, FE_UPWARD, FE_DOWNWARD};

// The narrowing to xf can itself round, overflow or underflow, so it happens in nearest mode and
// before the flags are cleared; volatile keeps the compiler from moving it later. The mode is set
// back after each input so the next narrowing matches.
#define RUN1(name, expr, mask)                                   \
    for (int m = 0; m < 4; m++) {                                \
        h = 0xcbf29ce484222325ull;                               \
        for (unsigned i = 0; i < NX; i++) {                      \
            double x = xs[i];                                    \
            volatile float xf = (float)x;                        \
            (void)xf;                                            \
            fesetround(modes[m]);                                \
            feclearexcept(FE_ALL_EXCEPT);                        \
            mix(expr);                                           \
            FLAGS(mask);                                         \
            fesetround(FE_TONEAREST);                            \
        }                                                        \
        put(name, m);                                            \
    }

// 7 and 600 have no common factor, so every input serves as y exactly once. The two indices never
// meet, since 6i + 3 is odd and cannot be a multiple of 600.
#define RUN2(name, expr, mask)                                   \
    for (int m = 0; m < 4; m++) {                                \
        h = 0xcbf29ce484222325ull;                               \
        for (unsigned i = 0; i < NX; i++) {                      \
            double x = xs[i], y = xs[(i * 7 + 3) % NX];          \
            volatile float xf = (float)x, yf = (float)y;         \
            (void)xf, (void)yf;                                  \
            fesetround(modes[m]);                                \
            feclearexcept(FE_ALL_EXCEPT);                        \
            mix(expr);                                           \
            FLAGS(mask);                                         \
            fesetround(FE_TONEAREST);                            \
        }                                                        \
        put(name, m);                                            \
    }

/* A conversion's value when in range, else only its flag. */
static uint64_t conv(double x, long long v, double lim)
{
    // The caller has already made the conversion, so its flag is raised even when the value is
    // dropped. x is the rounded input: 2147483647.5 rounds to 2147483648 in nearest mode and
    // yields 0, but to 2147483647 toward zero and is kept. A NaN fails the comparison and yields
    // 0.
    return fabs(x) < lim ? (uint64_t)v : 0;
}

int main(void)
{
    fill();
    int e;
    double ip;
    float ipf;
    RUN1("sqrt", canon(sqrt(x)), FE_ALL_EXCEPT);
    RUN1("sqrtf", fcanon(sqrtf(xf)), FE_ALL_EXCEPT);
    RUN1("rint", canon(rint(x)), FE_ALL_EXCEPT);
    RUN1("rintf", fcanon(rintf(xf)), FE_ALL_EXCEPT);
    RUN1("nearbyint", canon(nearbyint(x)), FE_ALL_EXCEPT);
    RUN1("nearbyintf", fcanon(nearbyintf(xf)), FE_ALL_EXCEPT);
    RUN1("floor", canon(floor(x)), NOINX);
    RUN1("floorf", fcanon(floorf(xf)), NOINX);
    RUN1("ceil", canon(ceil(x)), NOINX);
    RUN1("ceilf", fcanon(ceilf(xf)), NOINX);
    RUN1("trunc", canon(trunc(x)), NOINX);
    RUN1("truncf", fcanon(truncf(xf)), NOINX);
    RUN1("round", canon(round(x)), NOINX);
    RUN1("roundf", fcanon(roundf(xf)), NOINX);
    RUN1("lrint", conv(rint(x), lrint(x), 0x1p31), FE_INVALID);
    RUN1("llrint", conv(rint(x), llrint(x), 0x1p63), FE_INVALID);
    RUN1("lround", conv(round(x), lround(x), 0x1p31), FE_INVALID);
    RUN1("llround", conv(round(x), llround(x), 0x1p63), FE_INVALID);
    RUN1("lrintf", conv(rintf(xf), lrintf(xf), 0x1p31), FE_INVALID);
    RUN1("lroundf", conv(roundf(xf), lroundf(xf), 0x1p31), FE_INVALID);
    // C leaves the stored exponent unspecified for infinities and NaN, so 0 is digested for them.
    RUN1("frexp", canon(frexp(x, &e)) ^ (uint64_t)(x == x && !isinf(x) ? e : 0) << 1, FE_ALL_EXCEPT);
    RUN1("frexpf", fcanon(frexpf(xf, &e)) ^ (uint64_t)(xf == xf && !isinf(xf) ? e : 0) << 1, FE_ALL_EXCEPT);
    RUN1("ilogb", (uint64_t)ilogb(x), FE_ALL_EXCEPT);
    RUN1("ilogbf", (uint64_t)ilogbf(xf), FE_ALL_EXCEPT);
    RUN1("logb", canon(logb(x)), FE_ALL_EXCEPT);
    RUN1("logbf", fcanon(logbf(xf)), FE_ALL_EXCEPT);
    RUN1("modf", canon(modf(x, &ip)) ^ canon(ip) << 1, FE_ALL_EXCEPT);
    RUN1("modff", fcanon(modff(xf, &ipf)) ^ (uint64_t)fcanon(ipf) << 1, FE_ALL_EXCEPT);
    RUN1("fabs", bits(fabs(x)), FE_ALL_EXCEPT);
    // The exponent comes from the bits of x and runs from -2100 to 2099, enough to carry the
    // largest double below the smallest subnormal and back.
    RUN1("ldexp", canon(ldexp(x, (int)(bits(x) % 4200) - 2100)), FE_ALL_EXCEPT);
    RUN1("scalbnf", fcanon(scalbnf(xf, (int)(bits(x) % 600) - 300)), FE_ALL_EXCEPT);
    RUN1("significand", canon(significand(x)), 0); /* the peer raises invalid for 0, inf, NaN */
    RUN2("copysign", canon(copysign(x, y)), FE_ALL_EXCEPT);
    RUN2("fdim", canon(fdim(x, y)), FE_ALL_EXCEPT);
    RUN2("fmax", canon(fmax(x, y)), FE_ALL_EXCEPT);
    RUN2("fmin", canon(fmin(x, y)), FE_ALL_EXCEPT);
    RUN2("fminf", fcanon(fminf(xf, yf)) & (fminf(xf, yf) ? ~0u : 0x7fffffffu), FE_ALL_EXCEPT); /* zeros of either sign */
    RUN2("nextafter", canon(nextafter(x, y)), FE_ALL_EXCEPT);
    RUN2("nextafterf", fcanon(nextafterf(xf, yf)), FE_ALL_EXCEPT);
    RUN2("nexttoward", canon(nexttoward(x, y)), FE_ALL_EXCEPT);
    RUN2("fmod", canon(fmod(x, y)), FE_ALL_EXCEPT);
    RUN2("fmodf", fcanon(fmodf(xf, yf)), FE_ALL_EXCEPT);
    RUN2("remainder", canon(remainder(x, y)), FE_ALL_EXCEPT);
    // The quotient counts only where it is defined, and only the three low bits that C promises.
    RUN2("remquo", canon(remquo(x, y, &e)) ^ (uint64_t)(x == x && y == y && !isinf(x) && y != 0 ? e & 7 : 0) << 1, FE_ALL_EXCEPT);
    RUN2("remquof", fcanon(remquof(xf, yf, &e)) ^ (uint64_t)(xf == xf && yf == yf && !isinf(xf) && yf != 0 ? e & 7 : 0) << 1, FE_ALL_EXCEPT);
    RUN2("fma", canon(fma(x, y, xs[(bits(y) >> 3) % NX])), FE_ALL_EXCEPT);
    // The product xf * 0.75f is formed inside the expression, so its rounding in the current mode
    // and its flags enter the digest.
    RUN2("fmaf", fcanon(fmaf(xf, yf, xf * 0.75f)), FE_ALL_EXCEPT);
    return 0;
}
