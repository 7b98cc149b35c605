/* strtol and its relatives: the edge cases as a table, then generated
 * strings in many bases against the peer (value, end pointer, ERANGE; the
 * peer does not report EINVAL for "no digits", so EINVAL is checked by the
 * table only).
 * vela-test: diff
 * vela-test: cflags=-Wl,--no-warn-mismatch
 */
#include <inttypes.h>
#include <limits.h>
#include "check.h"
#include "gen.h"

/* Checks the string-to-integer functions in two passes. The table and the one-off checks after it
   pin down exact values, end offsets and errno. The main loop then builds 200000 random strings
   and folds value, end offset and ERANGE into digests meant to match the peer's. A build with
   VELA_PEER defined skips the table and prints the digests alone. The expected limits assume a
   32-bit long and a 64-bit long long. */
static void table(void)
{
    /* The end column is the offset of the end pointer from the start of the string. Without digits
       it is 0, even after blanks or a sign, as in "  -". A "0x" with no hexadecimal digit after it
       still yields the number "0", so its end is 1. */
    static const struct {
        const char *s;
        int base;
        long value;
        int end, err;
    } t[] = {
        {"0x", 16, 0, 1, 0},
        {"0x", 0, 0, 1, 0},
        {"0xg", 0, 0, 1, 0},
        {"  -", 10, 0, 0, EINVAL},
        {"", 10, 0, 0, EINVAL},
        {"2147483648", 10, LONG_MAX, 10, ERANGE},
        {"-2147483648", 10, LONG_MIN, 11, 0},
        {"-2147483649", 10, LONG_MIN, 11, ERANGE},
        {"2147483647", 10, LONG_MAX, 10, 0},
        {"99999999999999999999999", 10, LONG_MAX, 23, ERANGE},
        {"  +42x", 10, 42, 5, 0},
        {"0777", 0, 0777, 4, 0},
        {"08", 0, 0, 1, 0},
        {"0x1F", 0, 31, 4, 0},
        {"0X1f", 16, 31, 4, 0},
        {"1F", 16, 31, 2, 0},
        {"zz", 36, 35 * 36 + 35, 2, 0},
        {"101012", 2, 21, 5, 0},
        {"1", 1, 0, 0, EINVAL},
        {"1", 37, 0, 0, EINVAL},
        {"1", -1, 0, 0, EINVAL},
        {"\t\n\v\f\r 7", 10, 7, 7, 0},
        {"- 1", 10, 0, 0, EINVAL},
        {"0", 0, 0, 1, 0},
        {"-0x80000000", 16, LONG_MIN, 11, 0},
        {"0x7fffffff", 16, LONG_MAX, 10, 0},
    };
    for (size_t i = 0; i < sizeof t / sizeof *t; i++) {
        char *e;
        CASE_AT(i);
        /* A successful conversion leaves errno alone, so an ERANGE from the row before would
           otherwise show up here. */
        errno = 0;
        long v = strtol(t[i].s, &e, t[i].base);
        CHECK_INT(v, t[i].value);
        CHECK_INT(e - t[i].s, t[i].end);
        CHECK_INT(errno, t[i].err);
    }
    CASE_AT(-1);
    char *e;
    errno = 0;
    /* The minus sign negates modulo 2^32, so 1 becomes ULONG_MAX without a range error. */
    CHECK_UINT(strtoul("-1", &e, 10), ULONG_MAX);
    CHECK_INT(errno, 0);
    CHECK_UINT(strtoul("4294967296", &e, 10), ULONG_MAX);
    CHECK_INT(errno, ERANGE);
    errno = 0;
    /* The magnitude still fits, and 2^32 - 4294967295 is 1. One more, as in the next call, is out
       of range whatever the sign. */
    CHECK_UINT(strtoul("-4294967295", &e, 10), 1);
    CHECK_INT(errno, 0);
    CHECK_UINT(strtoul("-4294967296", &e, 10), ULONG_MAX);
    CHECK_INT(errno, ERANGE);
    errno = 0;
    CHECK_UINT(strtoull("18446744073709551616", &e, 10), ULLONG_MAX);
    CHECK_INT(errno, ERANGE);
    errno = 0;
    CHECK_UINT(strtoull("18446744073709551615", &e, 10), ULLONG_MAX);
    CHECK_INT(errno, 0);
    CHECK_INT(strtoll("-9223372036854775808", &e, 10), LLONG_MIN);
    CHECK_INT(errno, 0);
    CHECK_INT(strtoll("9223372036854775808", &e, 10), LLONG_MAX);
    CHECK_INT(errno, ERANGE);
    errno = 0;
    /* One below the minimum, with base 0 taking the base from the "0x" prefix. */
    CHECK_INT(strtoimax("-0x8000000000000001", &e, 0), INTMAX_MIN);
    CHECK_INT(errno, ERANGE);
    errno = 0;
    CHECK_UINT(strtoumax("0x10000000000000000", &e, 0), UINTMAX_MAX);
    CHECK_INT(errno, ERANGE);
    /* Digits past the overflow are still consumed, so the end pointer rests on the terminator. */
    CHECK_INT(*e, 0);
    /* atoi: no errno, whitespace, one sign */
    errno = 0;
    CHECK_INT(atoi("  +42x"), 42);
    CHECK_INT(atoi("-2147483648"), INT_MIN);
    CHECK_INT(atol("\n-17"), -17);
    CHECK_INT(atoll("9223372036854775807"), LLONG_MAX);
    CHECK_INT(atoll("-9223372036854775808"), LLONG_MIN);
    CHECK_INT(atoi("+-1"), 0);
    CHECK_INT(atoi("99999999999"), (int)99999999999LL); /* wraps; any value would do */
    CHECK_INT(errno, 0);
}

/* Digits 10 to 35 sit at their own index in lower case and 26 places further on in upper case. */
static const char alphabet[] = "0123456789abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ";

int main(void)
{
    init_verbose();
#ifndef VELA_PEER
    table();
#endif
    /* Repeated entries make bases 0 and 10 more frequent; 1, 37 and -5 are invalid on purpose. */
    static const int bases[] = {0, 0, 0, 10, 10, 16, 8, 2, 36, 3, 7, 32, 1, 37, -5};
    char s[80];
    for (long i = 0; i < 200000; i++) {
        char *p = s;
        int base = bases[rng_below(sizeof bases / sizeof *bases)];
        if (!rng_below(8))
            base = 2 + (int)rng_below(35);
        for (int k = rng_below(3); k; k--)
            *p++ = " \t\n"[rng_below(3)];
        if (rng_below(3) == 0)
            *p++ = "+-"[rng_below(2)];
        /* The prefix is added whatever the base, so "0x" also meets bases where x is no digit or
           an ordinary one. */
        if (rng_below(4) == 0) {
            *p++ = '0';
            if (rng_below(2))
                *p++ = "xX"[rng_below(2)];
        }
        /* Three strings in four have at most 11 digits; the rest have up to 29, enough to overflow
           64 bits in the larger bases. Zero digits is possible too. */
        int nd = (int)rng_below(rng_below(4) ? 12 : 30);
        int span = base >= 2 && base <= 36 ? base : 16;
        for (int k = 0; k < nd; k++) {
            /* Drawing from one more than the base sometimes gives a digit that must end the
               number: base 10 draws 0 to 10, and 10 is written as a or A. Base 36 has no such
               letter, hence the cap. */
            int d = (int)rng_below(span + 1 > 36 ? 36 : span + 1);
            *p++ = d < 10 ? alphabet[d] : alphabet[d + (rng_below(2) ? 26 : 0)];
        }
        *p = 0;
        char *e = s; /* the peer leaves it alone for a bad base */
        errno = 0;
        unsigned long long v;
        switch (i & 3) {
        /* Going through long long extends the sign, so a negative long gives the same 64 bits
           whatever the width of long. */
        case 0: v = (unsigned long long)(long long)strtol(s, &e, base); break;
        case 1: v = strtoul(s, &e, base); break;
        case 2: v = (unsigned long long)strtoll(s, &e, base); break;
        default: v = strtoull(s, &e, base); break;
        }
        int er = errno == ERANGE;
        digest_add(v);
        /* The offset and the range flag share one word: offset 5 with ERANGE is folded in as 11. */
        digest_add((unsigned long long)(e - s) << 1 | er);
        if (verbose) {
            out_str(s);
            out_str(" ");
            out_dec(base);
            out_str(" ");
            out_hex(v, 16);
            out_str(" ");
            out_dec(e - s);
            out_str(er ? " ERANGE\n" : "\n");
        }
        /* Ten lines come out in all, so the first one that differs points to a block of 20000
           strings. */
        if (i % 20000 == 19999)
            digest_line("integers", 20000);
    }
    out_flush();
    return check_done();
}
