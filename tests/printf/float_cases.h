/* Generated floating-point cases, shared by the diff_float_* tests.
 *
 * Doubles come from a generator that mixes raw bit patterns (NaNs,
 * infinities and subnormals included), powers of two and of ten and their
 * neighbours, exact decimal ties at many precisions (n + 1/2 scaled by
 * powers of two), values just below a power of ten, and ordinary numbers.
 * Each is formatted with a random %e %E %f %F %g %G directive.
 *
 * A fault of the peer, never generated here (see edge.c): with '#', %g
 * keeps its trailing zeros, but when rounding carries into a new power of
 * ten (999999.7 with "%#g") the peer drops them and prints "1.e+06"; this
 * library prints "1.00000e+06" as the C standard requires.
 */
#ifndef PRINTF_FLOAT_CASES_H
#define PRINTF_FLOAT_CASES_H

#include "gen.h"
#include "round_mode.h"

static double from_bits(uint64_t b)
{
    double d;
    memcpy(&d, &b, sizeof d);
    return d;
}

static uint64_t to_bits(double d)
{
    uint64_t b;
    memcpy(&b, &d, sizeof b);
    return b;
}

static double power_of_ten(int k)
{
    double r = 1;
    for (int i = 0; i < k; i++)
        r *= 10;
    for (int i = 0; i > k; i--)
        r /= 10;
    return r;
}

static double gen_double(void)
{
    uint64_t sign = (uint64_t)gen_below(2) << 63;
    switch (gen_below(10)) {
    case 0:
        return from_bits(gen_next());
    case 1:
        return from_bits(sign | (gen_next() >> (12 + gen_below(52))));
    case 2:
        if (gen_below(8) == 0)
            return from_bits(sign | (1ULL << gen_below(52)));
        return from_bits(sign | (uint64_t)(1 + gen_below(2046)) << 52);
    case 3:
        return power_of_ten((int)gen_below(616) - 307);
    case 4: {
        double v = (double)gen_below(1000000) + 0.5;
        for (unsigned j = gen_below(24); j; j--)
            v /= 2;
        return sign ? -v : v;
    }
    case 5:
        return (double)((int)gen_below(200001) - 100000) / (double)(1 + gen_below(1000));
    case 6: {
        double p = power_of_ten((int)gen_below(60) - 30);
        return from_bits(to_bits(p) + gen_below(7) - 3);
    }
    case 7: {
        double v = (double)(gen_next() >> 11) / 9007199254740992.0;
        int e = (int)gen_below(80) - 40;
        while (e > 0) { v *= 2; e--; }
        while (e < 0) { v /= 2; e++; }
        return sign ? -v : v;
    }
    case 8:
        return power_of_ten((int)gen_below(20) - 5) - 0.5 * power_of_ten(-(int)gen_below(10));
    default:
        return from_bits(gen_next() & ~(0x7ffULL << 52)) + from_bits(sign | (uint64_t)(1 + gen_below(2046)) << 52);
    }
}

static char float_buf[2400];

static const char *find_char(const char *s, char c)
{
    for (; *s; s++)
        if (*s == c)
            return s;
    return 0;
}

/* Whether fmt is a %#g or %#G directive whose value rounds to a power of
 * ten: the case where the peer's '#' handling is at fault. */
static int alt_g_carries(const char *fmt, int p, double v)
{
    size_t n = strlen(fmt);
    if ((fmt[n - 1] | 0x20) != 'g' || !find_char(fmt, '#'))
        return 0;
    const char *dot = find_char(fmt, '.');
    int prec = 6;
    if (dot && dot[1] == '*')
        prec = p < 0 ? 6 : p;
    else if (dot)
        for (prec = 0, dot++; *dot >= '0' && *dot <= '9'; dot++)
            prec = prec * 10 + (*dot - '0');
    if (prec == 0)
        prec = 1;
    char e[64];
    snprintf(e, sizeof e, "%.*e", prec - 1, v < 0 ? -v : v);
    if (e[0] != '1')
        return 0;
    for (const char *s = e + 1; *s != 'e'; s++)
        if (*s != '0' && *s != '.')
            return 0;
    return 1;
}

/* n cases with precisions up to 40 (and the default). */
static void float_cases(long n)
{
    char fmt[64];
    while (n--) {
        int w = 0, p = 0, uw, up;
        char *f = gen_directive(fmt, "-+ #0", 1, &w, &p, &uw, &up);
        *f++ = "eEfFgG"[gen_below(6)];
        *f = 0;
        double v = gen_double();
        if (alt_g_carries(fmt, up ? p : -1, v))
            continue;
        int r = RUN(float_buf, sizeof float_buf, fmt, uw, up, w, p, v);
        record(fmt, float_buf, r);
    }
}

/* n cases with long precisions (up to 1100 digits). */
static void long_precision_cases(long n)
{
    char fmt[64];
    while (n--) {
        char *f = fmt;
        *f++ = '%';
        if (gen_below(2))
            *f++ = '#';
        *f++ = '.';
        f = put_u(f, 40 + gen_below(gen_below(4) ? 200 : 1060));
        *f++ = "efg"[gen_below(3)];
        *f = 0;
        double v = gen_double();
        if (fmt[strlen(fmt) - 1] == 'f' && (to_bits(v) >> 52 & 0x7ff) > 1023 + 100)
            v = from_bits(to_bits(v) & ~(0x7ffULL << 52)) ;
        int r = snprintf(float_buf, sizeof float_buf, fmt, v);
        record(fmt, float_buf, r);
    }
}

/* The cases every run includes: the extremes of the decimal expansion. */
static void fixed_cases(void)
{
    static const char *const fmts[] = {"%f", "%.0f", "%.1074f", "%.1100e", "%.767e", "%.800g",
                                       "%#.0e", "%.17g", "%.16e", "%a"};
    double vs[] = {1e300, 5e-324, 2.2250738585072014e-308, 2.2250738585072009e-308,
                   1.7976931348623157e308, 0.1, 0.5, 1.5, 2.5, 1e23, 9.5, 0.05, 0.15, 0.25};
    for (size_t i = 0; i < sizeof fmts / sizeof fmts[0]; i++)
        for (size_t j = 0; j < sizeof vs / sizeof vs[0]; j++) {
            if (fmts[i][1] == 'a')
                continue;
            int r = snprintf(float_buf, sizeof float_buf, fmts[i], vs[j]);
            record(fmts[i], float_buf, r);
            r = snprintf(float_buf, sizeof float_buf, fmts[i], -vs[j]);
            record(fmts[i], float_buf, r);
        }
}

#endif
