/* The body of the strtod/strtof differential tests: generated inputs in
 * every rounding mode, with the result bits, the end pointer and whether
 * ERANGE was set folded into a digest per group (see gen.h).  The includer
 * defines which groups it runs. */
#include "gen.h"

/* Generates number spellings, converts each with strtod or strtof, and folds the outcome into the
   digest from gen.h. The group functions build a spelling in this shared buffer, or take one from
   a fixed table, and pass it to one(), which runs it in four rounding modes. Each group ends with
   digest_line, which prints the digest and resets it, so a mismatch stays within one group's line.
   The random groups draw from a single rng_state, so adding, removing or reordering draws changes
   the inputs that follow. */
static char text[4096];

/* Converts s once per rounding mode and digests the result bits, the characters consumed and the
   ERANGE flag. is_float selects strtof, whose 32 bits are widened into the same 64-bit variable. */
static void one(const char *s, int is_float)
{
    for (int rn = 0; rn < 4; rn++) {
        char *end;
        unsigned long long bits;
        set_rounding(rn);
        /* A successful conversion leaves errno alone, so without this an ERANGE from the previous
           mode would be counted again. */
        errno = 0;
        if (is_float) {
            float f = strtof(s, &end);
            unsigned u;
            memcpy(&u, &f, 4);
            bits = u;
        } else {
            double d = strtod(s, &end);
            memcpy(&bits, &d, 8);
        }
        int er = errno == ERANGE;
        /* A NaN's payload is this library's choice: only NaN and its sign count. */
        if (is_float && (bits & 0x7fffffff) > 0x7f800000)
            bits = (bits & 0x80000000) | 0x7fc00000;
        /* With the sign bit masked off, a pattern greater than that of infinity is a NaN; infinity
           itself is equal and stays unchanged. */
        if (!is_float && (bits & ~(1ULL << 63)) > 0x7ff0000000000000ULL)
            bits = (bits & (1ULL << 63)) | 0x7ff8000000000000ULL;
        /* Returns to rounding to nearest, so that only the conversion runs in the mode under test. */
        set_rounding(0);
        digest_add(bits);
        /* The lowest bit holds the ERANGE flag and the rest the consumed length: 3 characters with
           ERANGE give 3 * 2 + 1 = 7. */
        digest_add((unsigned long long)(end - s) << 1 | er);
        if (verbose) {
            out_str(s);
            out_str(" ");
            out_dec(rn);
            out_str(" ");
            out_hex(bits, is_float ? 8 : 16);
            out_str(" ");
            out_dec(end - s);
            out_str(er ? " ERANGE\n" : "\n");
        }
    }
}

/* A random decimal with nd significant digits and exponent x, in one of
 * several spellings. */
static void random_decimal(int nd, int x)
{
    char *p = text;
    switch (rng_below(8)) {
    case 0: *p++ = '-'; break;
    case 1: *p++ = '+'; break;
    case 2: *p++ = ' '; break;
    }
    int style = rng_below(3);
    /* Callers in this header ask for at most 800 digits (20 + 780, in group_long). */
    char digits[1200];
    /* The first digit is never 0, so the value 0.ddd * 10^x has exactly the magnitude that x asks
       for. */
    digits[0] = (char)('1' + rng_below(9));
    for (int i = 1; i < nd; i++)
        digits[i] = (char)('0' + rng_below(10));
    if (style == 0) { /* d.ddde+x */
        *p++ = digits[0];
        if (nd > 1) {
            *p++ = '.';
            memcpy(p, digits + 1, nd - 1);
            p += nd - 1;
        }
        /* The three styles spell the same value with different exponents. For digits 123 and x = 5
           they are 1.23e4 here, 0.123e5 in the next branch and 123e2 in the last. */
        p = put_exp(p, x - 1);
    } else if (style == 1) { /* 0.ddde+x */
        *p++ = '0';
        *p++ = '.';
        memcpy(p, digits, nd);
        p += nd;
        p = put_exp(p, x);
    } else { /* ddd[.ddd] with no exponent when x is small, else ddde+x */
        /* The bounds keep both copies within the digits. At x = 0 the text starts with the point,
           as in ".123"; at x = nd it ends with it, as in "123.". */
        if (x >= 0 && x <= nd && x < 40) {
            memcpy(p, digits, x);
            p += x;
            *p++ = '.';
            memcpy(p, digits + x, nd - x);
            p += nd - x;
            *p = 0;
        } else {
            memcpy(p, digits, nd);
            p += nd;
            p = put_exp(p, x - nd);
        }
    }
    /* a trailing character that must not be consumed, sometimes */
    if (rng_below(4) == 0) {
        *p++ = "xe.+-"[rng_below(5)];
        *p = 0;
    }
}

static void group_short(long n, int is_float)
{
    /* hi is exclusive, so x runs from -340 to 319 for double and from -50 to 41 for float, which
       reaches overflow as well as underflow. */
    int lo = is_float ? -50 : -340, hi = is_float ? 42 : 320;
    for (long i = 0; i < n; i++) {
        random_decimal(1 + rng_below(19), lo + (int)rng_below(hi - lo));
        one(text, is_float);
    }
    digest_line(is_float ? "float-short" : "short", n);
}

static void group_limits(long n, int is_float)
{
    for (long i = 0; i < n; i++) {
        int x;
        /* For double, half of the cases have x from 305 to 310, around the largest finite value
           (about 0.18e309); the others go from -305 down to -324, through the subnormals. */
        if (rng_below(2))
            x = is_float ? 36 + (int)rng_below(6) : 305 + (int)rng_below(6);
        else
            x = is_float ? -47 - (int)rng_below(8) : -305 - (int)rng_below(20);
        random_decimal(1 + rng_below(25), x);
        one(text, is_float);
    }
    digest_line(is_float ? "float-limits" : "limits", n);
}

static void group_long(long n, int is_float)
{
    for (long i = 0; i < n; i++) {
        int x = is_float ? -50 + (int)rng_below(92) : -340 + (int)rng_below(660);
        random_decimal(20 + rng_below(781), x);
        one(text, is_float);
    }
    digest_line(is_float ? "float-long" : "long", n);
}

/* Midpoints between adjacent values: exactly, just below (truncated), just
 * above (a 1 after zeros, sometimes beyond the stored digits). */
static void group_halfway(long n, int is_float)
{
    static char digits[2400];
    for (long i = 0; i < n; i++) {
        unsigned long long m;
        int e;
        if (is_float) {
            unsigned u = (unsigned)rng() & 0x7fffffff;
            if (rng_below(4) == 0)
                u &= 0x00ffffff; /* subnormals and the first binades */
            /* An exponent field of all ones would be infinity or NaN, which has no midpoint above
               it, so the largest finite value is used instead. */
            if ((u >> 23) == 255)
                u = 0x7f7fffff;
            int be = (int)(u >> 23);
            m = u & 0x7fffff;
            /* A nonzero exponent field implies a leading 1 bit that is not stored. Subnormals lack
               it and share the exponent of field 1. For 1.0f the field is 127, so m = 2^23 and e =
               -23. */
            if (be) m |= 0x800000;
            e = (be ? be : 1) - 150;
        } else {
            unsigned long long u = rng() & 0x7fffffffffffffffULL;
            /* Keeps only the two lowest exponent bits, so the field is 0 to 3. */
            if (rng_below(4) == 0)
                u &= 0x003fffffffffffffULL;
            if ((u >> 52) == 2047)
                u = 0x7fefffffffffffffULL;
            int be = (int)(u >> 52);
            m = u & 0xfffffffffffffULL;
            if (be) m |= 1ULL << 52;
            e = (be ? be : 1) - 1075;
        }
        /* midpoint above m * 2^e */
        int x = exact_decimal(2 * m + 1, e - 1, digits);
        /* The midpoint is (2m + 1) * 2^(e-1), or (m + 1/2) * 2^e, and its exact value is 0.digits
           * 10^x. */
        int nd = (int)strlen(digits);
        for (int v = 0; v < 3; v++) {
            char *p = text;
            if (rng_below(2))
                *p++ = '-';
            *p++ = '0';
            *p++ = '.';
            if (v == 0) {
                memcpy(p, digits, nd);
                p += nd;
            } else if (v == 1) {
                /* exact_decimal strips trailing zeros, so dropping even one digit makes the
                   magnitude strictly smaller. The nd > 1 test also keeps rng_below from dividing
                   by zero. */
                int cut = nd > 1 ? 1 + (int)rng_below(nd - 1) : nd;
                memcpy(p, digits, cut);
                p += cut;
                if (cut == nd) { /* one digit: step just below instead */
                    /* The only digit is nonzero, so it can be lowered by one: 0.5 becomes 0.49. */
                    p[-1]--;
                    *p++ = '9';
                }
            } else {
                memcpy(p, digits, nd);
                p += nd;
                /* One time in three the zeros pad the text to 1200 digits, so the final 1 is digit
                   1201; otherwise 0 to 19 zeros come before it. */
                int zeros = rng_below(3) == 0 ? 1200 - nd : (int)rng_below(20);
                for (int k = 0; k < zeros; k++)
                    *p++ = '0';
                *p++ = '1';
            }
            /* Cutting or appending digits after the point does not move the leading ones, so x
               fits all three variants. */
            put_exp(p, x);
            one(text, is_float);
        }
    }
    /* n counts the values drawn; each of them adds three spellings in four rounding modes, or 12
       conversions. */
    digest_line(is_float ? "float-halfway" : "halfway", n);
}

/* Spellings whose end pointer and value matter more than the digits. */
static const char *const specials[] = {
    "inf", "INF", "-inf", "infinity", "INFINITY", "infinit", "infin", "infx", "in", "i",
    "nan", "NAN", "-nan", "nan()", "nan(123)", "nan(abc_1)", "nan(", "nan(1", "nan(a b)", "na", "n",
    "", " ", "+", "-", ".", "+.", "-.e1", "e1", "0", "-0", "+0", "00", "0.", ".0", "0.0e",
    "1e", "1e+", "1e-", "1e+x", "1.e5", "1..2", "1.5.5", "0x", "0X", "0x.", "0xg", "0x.p1", "0x1p",
    "0x1p+", "0x1P-2", "0x.8", "0x1.", " \t\n\v\f\r1", "\x01" "1", "1e99999999999999999999",
    "1e-99999999999999999999", "0e99999999999", "0.000000000000000000000000000000000001e37",
    "1" "000000000000000000000000000000000000000000000000000000000000e-60",
    "2.2250738585072011e-308", "2.2250738585072012e-308", "2.2250738585072014e-308",
    "4.9406564584124654e-324", "2.4703282292062327e-324", "2.4703282292062328e-324",
    "1.7976931348623157e308", "1.7976931348623158e308", "1.797693134862315807e308",
    "0x1p-1074", "0x1p-1075", "0x1.8p-1075", "0x1p1023", "0x1p1024", "0x1.fffffffffffff8p1023",
    "0x0.0000000000001p-1022", "0x1.fffffffffffffp-1023", "0x1.00000000000008p0",
    "0x1.00000000000008000001p0", "0x1.00000000000018p0", "0x1.000001p0", "0x1.0000018p0",
    "0x1p-149", "0x1p-150", "0x1.8p-150", "0x1.fffffep127", "0x1.ffffffp127", "3.4028235e38",
    "3.4028236e38", "1.4e-45", "7e-46", "1.17549435e-38", "0.1", "0.2", "0.3", "1e23", "8.98846567431158e307",
    "9007199254740993", "9007199254740992.5", "123456789012345678", "1e22", "1e-22", "123e20",
    "0.000001", "1e0", "1E+0", "1e-0", "0x10", "010", "5e-324", "3e-324", "2e-324",
};

static void group_specials(int is_float)
{
    for (size_t i = 0; i < sizeof specials / sizeof *specials; i++)
        one(specials[i], is_float);
    /* The printed count comes from the table's size, so adding a spelling changes this line by
       itself. */
    digest_line(is_float ? "float-specials" : "specials", (long)(sizeof specials / sizeof *specials));
}
