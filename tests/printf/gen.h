/* Shared pieces of the generated printf tests.
 *
 * The same program is built against this library and against the peer;
 * both must print the same lines.  A case is formatted with snprintf and
 * folded into a running checksum; one line per group of cases keeps the
 * output small.  With PRINTF_CASES=1 in the environment every case is
 * printed as well, which shows the first case that differs.
 *
 * Deliberate differences from the peer are never generated; each test file
 * lists those that concern it.
 */
#ifndef PRINTF_GEN_H
#define PRINTF_GEN_H

#include <stdint.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <unistd.h>

static uint64_t gen_state = 0x9e3779b97f4a7c15ULL;

static uint64_t gen_next(void)
{
    /* xorshift64*: deterministic and identical on both builds. */
    gen_state ^= gen_state >> 12;
    gen_state ^= gen_state << 25;
    gen_state ^= gen_state >> 27;
    return gen_state * 2685821657736338717ULL;
}

static unsigned gen_below(unsigned n) { return (unsigned)((gen_next() >> 33) % n); }

static uint64_t sum_state = 14695981039346656037ULL;
static long sum_cases;
static int show_cases;

static void sum_bytes(const void *p, size_t n)
{
    const unsigned char *s = p;
    while (n--) {
        sum_state ^= *s++;
        sum_state *= 1099511628211ULL;
    }
}

static void gen_start(void)
{
    const char *v = getenv("PRINTF_CASES");
    show_cases = v && *v == '1';
}

static void put_text(const char *s, size_t n) { (void)!write(1, s, n); }
static void put_str(const char *s) { put_text(s, strlen(s)); }

/* Decimal and hexadecimal text made without the functions under test. */
static char *put_u(char *f, unsigned long long v)
{
    char t[24], *e = t + sizeof t, *p = e;
    do *--p = (char)('0' + v % 10); while (v /= 10);
    memcpy(f, p, (size_t)(e - p));
    return f + (e - p);
}

static char *put_hex(char *f, unsigned long long v, int digits)
{
    while (digits--)
        *f++ = "0123456789abcdef"[(v >> (4 * digits)) & 15];
    return f;
}

/* Records one case: the format, the first `len` bytes produced (the
 * output may hold NUL bytes) and the return value. */
static void record_n(const char *fmt, const char *out, size_t len, int ret)
{
    sum_bytes(fmt, strlen(fmt) + 1);
    sum_bytes(out, len);
    sum_bytes(&ret, sizeof ret);
    sum_cases++;
    if (show_cases) {
        char line[64], *e = line;
        put_str(fmt);
        put_str(" => [");
        put_text(out, len);
        e = put_u(line + 2, (unsigned long long)(ret < 0 ? -ret : ret));
        line[0] = ']';
        line[1] = ret < 0 ? '-' : ' ';
        *e++ = '\n';
        put_text(line, (size_t)(e - line));
    }
}

static void record(const char *fmt, const char *out, int ret)
{
    record_n(fmt, out, strlen(out), ret);
}

/* Ends a group: one line with its name, case count and checksum. */
static void group_end(const char *name)
{
    char line[128], *e = line;
    size_t n = strlen(name);
    memcpy(e, name, n);
    e += n;
    memcpy(e, ": ", 2);
    e = put_u(e + 2, (unsigned long long)sum_cases);
    memcpy(e, " cases, sum ", 12);
    e = put_hex(e + 12, sum_state, 16);
    *e++ = '\n';
    put_text(line, (size_t)(e - line));
    sum_state = 14695981039346656037ULL;
    sum_cases = 0;
}

/* Random flags, width and precision for a directive, appended to f.
 * `stars` allows '*' for width and precision; their values go to *w, *p. */
static char *gen_directive(char *f, const char *flags, int stars, int *w, int *p, int *uses_w,
                      int *uses_p)
{
    size_t nf = strlen(flags);
    *uses_w = *uses_p = 0;
    *f++ = '%';
    for (unsigned n = gen_below(4); n; n--)
        *f++ = flags[gen_below((unsigned)nf)];
    switch (gen_below(stars ? 4 : 3)) {
    case 0:
        break;
    case 1:
    case 2:
        f = put_u(f, gen_below(gen_below(4) ? 12 : 40));
        break;
    case 3:
        *f++ = '*';
        *uses_w = 1;
        *w = (int)gen_below(30) - 10;
        break;
    }
    switch (gen_below(stars ? 5 : 4)) {
    case 0:
    case 1:
        break;
    case 2:
        *f++ = '.';
        break;
    case 3:
        *f++ = '.';
        f = put_u(f, gen_below(gen_below(4) ? 10 : 40));
        break;
    case 4:
        *f++ = '.';
        *f++ = '*';
        *uses_p = 1;
        *p = (int)gen_below(30) - 5;
        break;
    }
    return f;
}

/* snprintf with the '*' arguments the directive asked for. */
#define RUN(buf, n, fmt, uw, up, w, p, v)                                                   \
    ((uw) && (up) ? snprintf(buf, n, fmt, w, p, v)                                          \
     : (uw)       ? snprintf(buf, n, fmt, w, v)                                             \
     : (up)       ? snprintf(buf, n, fmt, p, v)                                             \
                  : snprintf(buf, n, fmt, v))

#endif
