/* sqrt and sqrtf against a bit-by-bit integer square root, in all four
 * rounding modes, result bits and flags: over random arguments of every
 * exponent, subnormals, exact squares and their neighbours, and the hard
 * cases, arguments whose root lies within a tiny fraction of an ulp of a
 * midpoint between two doubles (x = y (y + ulp) rounded, and neighbours),
 * where an approximation that is not settled by an exact residual rounds
 * the wrong way. */
// vela-test: cflags=-fno-builtin
// vela-test: timeout=200
#include <fenv.h>
#include <math.h>
#include <stdint.h>
#include <string.h>
#include "check.h"

static uint64_t bits(double x) { uint64_t u; memcpy(&u, &x, 8); return u; }
static double dbl(uint64_t u) { double x; memcpy(&x, &u, 8); return x; }
static uint32_t fbits(float x) { uint32_t u; memcpy(&u, &x, 4); return u; }
static float flt(uint32_t u) { float x; memcpy(&x, &u, 4); return x; }

static uint64_t state = 0x9e3779b97f4a7c15ull;
static uint64_t rnd(void) { state ^= state << 13; state ^= state >> 7; state ^= state << 17; return state; }

/* floor(sqrt(n)) of n = nh 2^64 + nl (below 2^108) and the sign of the
 * remainder (0 when exact), two bits at a time. */
static uint64_t isqrt(uint64_t nh, uint64_t nl, int *inexact)
{
    uint64_t y = 0, r = 0;
    for (int i = 53; i >= 0; i--) {
        unsigned b = i >= 32 ? (unsigned)(nh >> (2 * i - 64)) & 3 : (unsigned)(nl >> (2 * i)) & 3;
        r = (r << 2) | b;
        uint64_t t = (y << 2) | 1;
        y <<= 1;
        if (r >= t) {
            r -= t;
            y |= 1;
        }
    }
    *inexact = r != 0;
    /* round to nearest: up when r > y (no tie is possible) */
    if (r > y) {
        y++;
        *inexact = -1;  /* the root lies below y */
    }
    return y;
}

/* Correctly rounded sqrt of a positive finite x, by the integer root and one addition of a tiny
 * value of the right sign in the current mode. */
static double ref_sqrt(double x)
{
    uint64_t ix = bits(x);
    int e = (int)(ix >> 52);
    uint64_t mm = ix & 0xfffffffffffffull;
    if (e == 0) {
        int s = __builtin_clzll(mm) - 11;
        mm <<= s;
        e = 1 - s;
    } else {
        mm |= 1ull << 52;
    }
    int ue = e - 1075;      /* x = mm 2^ue */
    int s = 52 + (ue & 1);  /* mm 2^s has a 53-bit root and ue - s is even */
    int inexact;
    uint64_t y = isqrt(mm >> (64 - s), mm << s, &inexact);
    double r = ldexp((double)y, (ue - s) / 2);
    volatile double tiny = inexact > 0 ? 0x1p-1022 : inexact < 0 ? -0x1p-1022 : 0.0;
    return inexact ? r + tiny : r;
}

static float ref_sqrtf(float x)
{
    uint32_t ix = fbits(x);
    int e = (int)(ix >> 23);
    uint64_t mm = ix & 0x7fffff;
    if (e == 0) {
        int s = __builtin_clzll(mm) - 40;
        mm <<= s;
        e = 1 - s;
    } else {
        mm |= 1u << 23;
    }
    int ue = e - 150;       /* x = mm 2^ue */
    int s = 24 - (ue & 1);  /* mm 2^s has a 24-bit root and ue - s is even */
    int inexact;
    uint64_t y = isqrt(0, mm << s, &inexact);
    float r = ldexpf((float)y, (ue - s) / 2);
    volatile float tiny = inexact > 0 ? 0x1p-126f : inexact < 0 ? -0x1p-126f : 0.0f;
    return inexact ? r + tiny : r;
}

static const int modes[] = {FE_TONEAREST, FE_UPWARD, FE_DOWNWARD, FE_TOWARDZERO};
static long compared;

static void one(double x)
{
    for (int m = 0; m < 4; m++) {
        fesetround(modes[m]);
        feclearexcept(FE_ALL_EXCEPT);
        double want = ref_sqrt(x);
        int wf = fetestexcept(FE_ALL_EXCEPT);
        feclearexcept(FE_ALL_EXCEPT);
        double got = sqrt(x);
        int gf = fetestexcept(FE_ALL_EXCEPT);
        fesetround(FE_TONEAREST);
        compared++;
        if (bits(got) != bits(want) || gf != wf) {
            CASE_AT(m);
            CHECK_UINT(bits(x), 0);  /* names the argument */
            CHECK_UINT(bits(got), bits(want));
            CHECK_INT(gf, wf);
        }
    }
}

static void onef(float x)
{
    for (int m = 0; m < 4; m++) {
        fesetround(modes[m]);
        feclearexcept(FE_ALL_EXCEPT);
        float want = ref_sqrtf(x);
        int wf = fetestexcept(FE_ALL_EXCEPT);
        feclearexcept(FE_ALL_EXCEPT);
        float got = sqrtf(x);
        int gf = fetestexcept(FE_ALL_EXCEPT);
        fesetround(FE_TONEAREST);
        compared++;
        if (fbits(got) != fbits(want) || gf != wf) {
            CASE_AT(m);
            CHECK_UINT(fbits(x), 0);
            CHECK_UINT(fbits(got), fbits(want));
            CHECK_INT(gf, wf);
        }
    }
}

int main(void)
{
    /* The reference itself, on values with known roots. */
    CHECK(ref_sqrt(4.0) == 2.0 && ref_sqrt(0x1p-1074) == 0x1p-537 && ref_sqrt(2.0) == 0x1.6a09e667f3bcdp+0);
    CHECK(ref_sqrtf(4.0f) == 2.0f && ref_sqrtf(0x1p-149f) == 0x1.6a09e6p-75f && ref_sqrtf(2.0f) == 0x1.6a09e6p+0f);

    static const uint64_t fixed[] = {
        0x3ff0000000000000ull, 0x3ff0000000000001ull, 0x3fefffffffffffffull, 0x400fffffffffffffull,
        0x4010000000000000ull, 0x0000000000000001ull, 0x000fffffffffffffull, 0x0010000000000000ull,
        0x0000000000000003ull, 0x7fefffffffffffffull, 0x3fffffffffffffffull, 0x4000000000000000ull,
    };
    for (unsigned i = 0; i < sizeof fixed / sizeof *fixed; i++)
        one(dbl(fixed[i]));
    for (int i = 0; i < 20000; i++) {
        uint64_t u = rnd() & 0x7fffffffffffffffull;
        if ((u >> 52) == 0x7ff)
            continue;
        one(dbl(u));                            /* any exponent */
        one(dbl(u & 0x800fffffffffffffull));    /* subnormal */
        /* an exact square and its neighbours: y of 26 bits */
        double y = (double)(rnd() >> 38 | 1) * ldexp(1.0, (int)(rnd() % 1000) - 520);
        uint64_t sq = bits(y * y);
        for (int d = -2; d <= 2; d++)
            one(dbl(sq + (uint64_t)(int64_t)d));
        /* near a midpoint: y of 53 bits in [1, 2), x = y (y + ulp) */
        double z = dbl(0x3ff0000000000000ull | (rnd() & 0xfffffffffffffull));
        double mid = z * (z + 0x1p-52);
        double sc = ldexp(1.0, 2 * ((int)(rnd() % 1000) - 500));
        for (int d = -1; d <= 1; d++) {
            one(dbl(bits(mid) + (uint64_t)(int64_t)d) * sc);
            one(dbl(bits(mid * 2) + (uint64_t)(int64_t)d) * sc);  /* odd exponent */
        }
    }

    /* sqrtf: every 13th float of two binades (odd and even exponent), the
     * subnormals in steps, and random floats. */
    for (uint32_t u = 0x3f800000; u < 0x40800000; u += 13)
        onef(flt(u));
    for (uint32_t u = 1; u < 0x00800000; u += 4099)
        onef(flt(u));
    for (int i = 0; i < 20000; i++) {
        uint32_t u = (uint32_t)rnd() & 0x7fffffff;
        if ((u >> 23) != 0xff)
            onef(flt(u));
    }
    CHECK(compared > 100000);
    return check_done();
}
