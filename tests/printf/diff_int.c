/* Integer, character and string conversions against the peer: every
 * conversion with every length modifier, random flags, widths and
 * precisions (literal and '*', negative '*' values included), edge values
 * of every width, and snprintf truncation at small sizes.
 *
 * Deliberate differences, never generated here (see edge.c):
 *   - %p of a null pointer prints "0" (the peer prints "(nil)"), and %p
 *     with a precision pads to at least 8 digits;
 *   - invalid directives (unknown conversions, "%5%", bad modifier
 *     combinations) fail with EINVAL and write nothing, where the peer
 *     prints something;
 *   - mixing positional and sequential directives fails with EINVAL.
 */
// vela-test: diff
// vela-test: cflags=-fno-builtin
#include "gen.h"
#include <limits.h>

static const unsigned long long edges[] = {
    0, 1, 2, 7, 8, 9, 10, 15, 16, 99, 100, 127, 128, 255, 256, 32767, 32768, 65535, 65536,
    999999999, 1000000000, 2147483647, 2147483648ULL, 4294967295ULL, 4294967296ULL,
    999999999999999999ULL, 1000000000000000000ULL, 9223372036854775807ULL,
    9223372036854775808ULL, 18446744073709551615ULL, 0x0123456789abcdefULL,
};

static unsigned long long gen_integer(void)
{
    unsigned k = gen_below(4);
    if (k == 0) {
        unsigned long long v = edges[gen_below(sizeof edges / sizeof edges[0])];
        return gen_below(2) ? v : 0 - v;
    }
    unsigned bits = 1 + gen_below(64);
    unsigned long long v = gen_next();
    return bits == 64 ? v : v & ((1ULL << bits) - 1);
}

static const char *const mods[] = {"hh", "h", "", "l", "ll", "j", "z", "t"};
static const char *const strings[] = {"", "a", "hello", "hello, world", "0123456789abcdefghij",
                                      "with\ttab", "%d not a directive"};

static void integer_cases(long n)
{
    char fmt[64], buf[128];
    while (n--) {
        int w = 0, p = 0, uw, up;
        char *f = gen_directive(fmt, "-+ #0'", 1, &w, &p, &uw, &up);
        const char *m = mods[gen_below(8)];
        char conv = "diouxX"[gen_below(6)];
        memcpy(f, m, strlen(m));
        f += strlen(m);
        *f++ = conv;
        *f = 0;
        unsigned long long v = gen_integer();
        size_t size = gen_below(8) ? sizeof buf : gen_below(6);
        memset(buf, '#', sizeof buf);
        int r;
        if (!strcmp(m, "ll") || !strcmp(m, "j"))
            r = RUN(buf, size, fmt, uw, up, w, p, v);
        else
            r = RUN(buf, size, fmt, uw, up, w, p, (unsigned)v);
        record_n(fmt, buf, size ? (size_t)(r < (int)size ? r : (int)size - 1) + 1 : 1, r);
    }
}

static void char_string_cases(long n)
{
    char fmt[64], buf[128];
    while (n--) {
        int w = 0, p = 0, uw, up;
        char *f = gen_directive(fmt, "-0", 1, &w, &p, &uw, &up);
        int r;
        memset(buf, '#', sizeof buf);
        if (gen_below(2)) {
            *f++ = 'c';
            *f = 0;
            r = RUN(buf, sizeof buf, fmt, uw, up, w, p, (int)gen_below(256));
        } else {
            *f++ = 's';
            *f = 0;
            r = RUN(buf, sizeof buf, fmt, uw, up, w, p, strings[gen_below(7)]);
        }
        record_n(fmt, buf, (size_t)r, r);
    }
}

/* Positional arguments with repeats and out-of-order use. */
static void positional_cases(long n)
{
    char buf[256];
    while (n--) {
        unsigned long long a = gen_integer(), c = gen_integer();
        int b = (int)gen_below(40) - 20;
        double d = (double)(long long)gen_integer() / 1024;
        int r;
        switch (gen_below(4)) {
        case 0:
            r = snprintf(buf, sizeof buf, "%3$s|%1$llx|%2$*4$d|%1$llo", a, b, "pos", 7);
            record("%3$s|%1$llx|%2$*4$d|%1$llo", buf, r);
            break;
        case 1:
            r = snprintf(buf, sizeof buf, "%2$.*1$f %3$lld", (int)gen_below(12), d, (long long)c);
            record("%2$.*1$f %3$lld", buf, r);
            break;
        case 2:
            r = snprintf(buf, sizeof buf, "%4$c%3$c%2$c%1$c|%5$-*6$u|", 'a', 'b', 'c', 'd',
                         (unsigned)a, b);
            record("%4$c%3$c%2$c%1$c|%5$-*6$u|", buf, r);
            break;
        default:
            r = snprintf(buf, sizeof buf, "%9$d%8$d%7$d%6$d%5$d%4$d%3$d%2$d%1$d", 1, 2, 3, 4,
                         5, 6, 7, 8, (int)a);
            record("%9$d...%1$d", buf, r);
            break;
        }
    }
}

static void pointer_and_count_cases(long n)
{
    char buf[128];
    while (n--) {
        void *ptr = (void *)(uintptr_t)(1 + gen_below(0xffffffffu));
        int count = -1;
        int r = snprintf(buf, sizeof buf, "%p %n|%-12p|%20p", ptr, &count, ptr, ptr);
        record("%p %n|%-12p|%20p", buf, r);
        record("count", "", count);
    }
}

int main(void)
{
    gen_start();
    integer_cases(300000);
    group_end("integers");
    char_string_cases(30000);
    group_end("characters and strings");
    positional_cases(20000);
    group_end("positional");
    pointer_and_count_cases(5000);
    group_end("pointers and %n");
    return 0;
}
