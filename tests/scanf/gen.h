/* Shared pieces of the number-scanning differential tests: a fixed
 * pseudo-random generator, rounding-mode control, exact decimal expansion
 * of binary values, output without stdio, and a running digest.
 *
 * Each test prints one digest line per group of cases, so vela and the
 * peer must agree on every result bit, end pointer and errno; with the
 * environment variable SCAN_VERBOSE set, every case is printed instead,
 * to find the one that differs. */
#ifndef SCAN_GEN_H
#define SCAN_GEN_H

#include <errno.h>
#include <stdlib.h>
#include <string.h>
#include <unistd.h>

static unsigned long long rng_state = 0x9e3779b97f4a7c15ULL;
static unsigned long long rng(void)
{
    unsigned long long x = rng_state;
    x ^= x >> 12;
    x ^= x << 25;
    x ^= x >> 27;
    rng_state = x;
    return x * 0x2545f4914f6cdd1dULL;
}
static unsigned rng_below(unsigned n) { return (unsigned)((rng() >> 32) % n); }

/* The FPSCR rounding field: 0 nearest, 1 toward zero, 2 upward, 3 downward. */
static void set_rounding(int rn)
{
    switch (rn) {
    case 0: __asm__ volatile("mtfsfi 7,0"); break;
    case 1: __asm__ volatile("mtfsfi 7,1"); break;
    case 2: __asm__ volatile("mtfsfi 7,2"); break;
    default: __asm__ volatile("mtfsfi 7,3"); break;
    }
}

static char outbuf[4096];
static size_t outlen;
static void out_flush(void)
{
    if (outlen)
        (void)!write(1, outbuf, outlen);
    outlen = 0;
}
static void out_str(const char *s)
{
    size_t n = strlen(s);
    if (outlen + n > sizeof outbuf)
        out_flush();
    if (n > sizeof outbuf) {
        (void)!write(1, s, n);
        return;
    }
    memcpy(outbuf + outlen, s, n);
    outlen += n;
}
static void out_hex(unsigned long long v, int digits)
{
    char b[17];
    for (int i = 0; i < digits; i++)
        b[i] = "0123456789abcdef"[(v >> (4 * (digits - 1 - i))) & 15];
    b[digits] = 0;
    out_str(b);
}
static void out_dec(long long v)
{
    char b[24], *p = b + sizeof b;
    unsigned long long u = v < 0 ? -(unsigned long long)v : (unsigned long long)v;
    *--p = 0;
    do *--p = (char)('0' + u % 10); while (u /= 10);
    if (v < 0) *--p = '-';
    out_str(p);
}

static unsigned long long digest = 0xcbf29ce484222325ULL;
static void digest_add(unsigned long long v)
{
    for (int i = 0; i < 8; i++) {
        digest ^= (v >> (8 * i)) & 0xff;
        digest *= 0x100000001b3ULL;
    }
}
static int verbose;
static void digest_line(const char *what, long n)
{
    out_str(what);
    out_str(" ");
    out_dec(n);
    out_str(" ");
    out_hex(digest, 16);
    out_str("\n");
    digest = 0xcbf29ce484222325ULL;
}

/* Exact decimal digits of n * 2^e (n > 0) in base 10^9 limbs.  Writes the
 * significant digits to s (NUL-terminated, no leading zeros) and returns
 * the decimal exponent x such that the value is 0.s * 10^x. */
#define BIG_LIMBS 200
static int exact_decimal(unsigned long long n, int e, char *s)
{
    unsigned big[BIG_LIMBS]; /* little-endian limbs */
    int len = 0, point = 0; /* value = big * 10^-point */
    while (n) {
        big[len++] = (unsigned)(n % 1000000000);
        n /= 1000000000;
    }
    if (e >= 0) {
        for (; e > 0; e -= (e > 29 ? 29 : e)) {
            int sh = e > 29 ? 29 : e;
            unsigned long long carry = 0;
            for (int i = 0; i < len; i++) {
                unsigned long long t = ((unsigned long long)big[i] << sh) + carry;
                big[i] = (unsigned)(t % 1000000000);
                carry = t / 1000000000;
            }
            while (carry) {
                big[len++] = (unsigned)(carry % 1000000000);
                carry /= 1000000000;
            }
        }
    } else {
        /* n * 2^e = n * 5^-e / 10^-e */
        point = -e;
        for (e = -e; e > 0; e -= (e > 13 ? 13 : e)) {
            int k = e > 13 ? 13 : e;
            unsigned long long m = 1, carry = 0;
            for (int i = 0; i < k; i++)
                m *= 5;
            for (int i = 0; i < len; i++) {
                unsigned long long t = big[i] * m + carry;
                big[i] = (unsigned)(t % 1000000000);
                carry = t / 1000000000;
            }
            while (carry) {
                big[len++] = (unsigned)(carry % 1000000000);
                carry /= 1000000000;
            }
        }
    }
    /* digits, most significant first */
    char *p = s;
    for (int i = len - 1; i >= 0; i--) {
        unsigned v = big[i];
        char d[9];
        for (int k = 8; k >= 0; k--) {
            d[k] = (char)('0' + v % 10);
            v /= 10;
        }
        for (int k = 0; k < 9; k++)
            if (p != s || d[k] != '0')
                *p++ = d[k];
    }
    int ndig = (int)(p - s);
    while (p > s && p[-1] == '0')
        p--;
    *p = 0;
    return ndig - point;
}

/* Writes the decimal integer x at p; returns the end (NUL written). */
static char *put_int(char *p, long long x)
{
    char b[24], *q = b + sizeof b;
    unsigned long long u = x < 0 ? -(unsigned long long)x : (unsigned long long)x;
    do *--q = (char)('0' + u % 10); while (u /= 10);
    if (x < 0) *p++ = '-';
    while (q < b + sizeof b) *p++ = *q++;
    *p = 0;
    return p;
}
/* Appends "e<x>". */
static char *put_exp(char *p, long long x)
{
    *p++ = 'e';
    return put_int(p, x);
}

static void init_verbose(void) { verbose = getenv("SCAN_VERBOSE") != 0; }

#endif
