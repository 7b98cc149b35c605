/* The formatting rules case by case: a table of directives with their
 * expected text and return value, the failures (EINVAL and EOVERFLOW with
 * nothing written), the snprintf and swprintf size rules, the rounding
 * modes, and the places where this library deliberately differs from the
 * peer (each marked "differs").
 */
// vela-test: cflags=-fno-builtin -Wno-format
#include "check.h"
#include "round_mode.h"
#include <errno.h>
#include <limits.h>
#include <stdint.h>
#include <stdio.h>
#include <stdlib.h>
#include <stddef.h>
#include <wchar.h>

static char buf[4096];
static int line_of_case;

/* One case: snprintf into buf, then the text and the return value. */
#define T(expect, ret, ...)                                                                 \
    do {                                                                                    \
        CASE_AT(__LINE__);                                                                  \
        memset(buf, '#', sizeof buf);                                                       \
        int r_ = snprintf(buf, sizeof buf, __VA_ARGS__);                                    \
        CHECK_INT(r_, ret);                                                                 \
        if (r_ >= 0)                                                                        \
            CHECK_STR(buf, expect);                                                         \
    } while (0)

/* A failing call: -1, errno, and nothing written (only the terminator). */
#define FAIL(err, ...)                                                                      \
    do {                                                                                    \
        CASE_AT(__LINE__);                                                                  \
        memset(buf, '#', sizeof buf);                                                       \
        errno = 0;                                                                          \
        int r_ = snprintf(buf, sizeof buf, __VA_ARGS__);                                    \
        CHECK_INT(r_, -1);                                                                  \
        CHECK_INT(errno, err);                                                              \
        CHECK_INT(buf[0], 0);                                                               \
        CHECK_INT(buf[1], '#');                                                             \
    } while (0)

static void integers(void)
{
    // The precision sets the minimum digits and the width then pads, with the sign counted in the
    // width: 5 + 1 + 5 + 1 + 5 = 17.
    T("  007|7    |-0007", 17, "%5.3d|%-5d|%05d", 7, 7, -7);
    // A zero with precision 0 has no digits at all; '#' with octal brings back a single 0, while
    // "%#x" adds no prefix to zero.
    T("", 0, "%.0d", 0);
    T("0", 1, "%#.0o", 0);
    T("0", 1, "%#x", 0);
    T("0", 1, "%#o", 0);
    T("010", 3, "%#o", 8);
    T("00010", 5, "%#05o", 8);
    T("0x00ff", 6, "%#06x", 255);
    // The precision counts digits only, so 0x comes on top: 2 + 4 = 6 characters, then three
    // spaces to reach width 9.
    T("   0x00ff", 9, "%#9.4x", 255);
    T("+5| 5|+5", 8, "%+d|% d|%+ d", 5, 5, 5);
    T("-9223372036854775808", 20, "%lld", LLONG_MIN);
    T("18446744073709551615", 20, "%llu", ULLONG_MAX);
    T("1777777777777777777777", 22, "%llo", ULLONG_MAX);
    // Arguments arrive promoted to int and are narrowed by the modifier: 128 as a signed char is
    // -128, and 32768 as a short is -32768.
    T("-128 255 -32768 65535", 21, "%hhd %hhu %hd %hu", 128, 255, 32768, 65535);
    T("4294967295 -1", 13, "%zu %td", (size_t)-1, (ptrdiff_t)-1);
    T("-1 18446744073709551615", 23, "%jd %ju", (intmax_t)-1, (uintmax_t)-1);
    T("1234567", 7, "%'d", 1234567);
    T("    -0042", 9, "%9.4d", -42);
    // A negative '*' width means the '-' flag plus its absolute value, so both lines give the same
    // text. A negative '*' precision counts as none given.
    T("-42      |", 10, "%-*d|", 9, -42);
    T("-42      |", 10, "%*d|", -9, -42);
    T("42", 2, "%.*d", -3, 42);
}

static void pointers_chars_strings(void)
{
    /* differs: the peer prints "(nil)" for a null pointer. */
    T("0", 1, "%p", (void *)0);
    T("0x1234", 6, "%p", (void *)0x1234);
    /* differs: a precision up to 8 gives at least 8 digits. */
    T("0x00001234", 10, "%.2p", (void *)0x1234);
    T("(null)", 6, "%s", (char *)0);
    T("abc", 3, "%.3s", "abcdef");
    T("   ab|ab   |", 12, "%5s|%-5s|", "ab", "ab");
    // The '0' flag pads strings and characters with spaces here.
    T("   ab", 5, "%05s", "ab");
    T("    x", 5, "%05c", 'x');
    T("%", 1, "%%");
    T("a%b%%c", 6, "a%%b%%%%c");
    T("abc", 3, "%.3ls", L"abcdef"); /* ASCII: converted even without the text layer */
    T("  x", 3, "%3lc", L'x');
    T("(null)", 6, "%ls", (wchar_t *)0);
    T("    ", 4, "%4.0ls", L"abc");
    CASE_AT(__LINE__);
    // The null character is real output and counts in the return value. A string comparison would
    // stop at it, so four bytes are compared, terminator included.
    CHECK_INT(snprintf(buf, sizeof buf, "a%lcb", (unsigned)0), 3);
    CHECK_MEM(buf, "a\0b", 4);
    // %m reads errno and takes no argument, so errno is set right before the case; T does not
    // reset it as FAIL does.
    errno = ENOENT;
    T("No such file or directory", 25, "%m");
    errno = ENOENT;
    T("[No such file or directory]", 27, "[%.100m]");
}

static void positions(void)
{
    T("b a", 3, "%2$s %1$s", "a", "b");
    T("7 7 x", 5, "%1$d %1$d %2$c", 7, 'x');
    // The width comes from argument 1 and the value from argument 2: 42 in five columns.
    T("   42|", 6, "%2$*1$d|", 5, 42);
    T("3.14", 4, "%2$.*1$f", 2, 3.14159);
    T("9 8 7 6 5 4 3 2 1", 17, "%9$d %8$d %7$d %6$d %5$d %4$d %3$d %2$d %1$d", 1, 2, 3, 4, 5, 6,
      7, 8, 9);
    // %m consumes no argument and so may stand beside a positional directive. The text relies on
    // errno still being ENOENT from the end of pointers_chars_strings, so no call in between may
    // change it.
    T("1 No such file or directory", 27, "%1$d %m", 1);
    // A gap is refused: argument 2 has no directive to give its type, so argument 3 cannot be
    // located in the variadic list.
    FAIL(EINVAL, "%1$d %3$d", 1, 2, 3);
    FAIL(EINVAL, "%10$d", 1);
    FAIL(EINVAL, "%0$d", 1);
    FAIL(EINVAL, "%1$m", 1);
    // A '*' without a position inside a positional directive counts as mixing too.
    FAIL(EINVAL, "%1$*d", 5, 1);
    /* differs: mixing positional and sequential directives is refused. */
    FAIL(EINVAL, "%1$d %d", 1, 2);
    FAIL(EINVAL, "%d %1$d", 1, 2);
}

static void invalid(void)
{
    /* "L" with an integer conversion and "q" are long long, as elsewhere. */
    T("-5 18446744073709551615 ffffffffffffffff", 40, "%Ld %Lu %Lx", -5LL, ~0ULL, ~0ULL);
    T("-7 42", 5, "%qd %qu", -7LL, 42ULL);
    FAIL(EINVAL, "%hs", "x");
    FAIL(EINVAL, "%y");
    FAIL(EINVAL, "%hhc", 'x');
    FAIL(EINVAL, "%llc", 'x');
    FAIL(EINVAL, "%I64d", 1);
    FAIL(EINVAL, "%");
    FAIL(EINVAL, "abc%");
    FAIL(EINVAL, "%5%");
    /* The whole format is checked first: nothing of the valid start is written. */
    FAIL(EINVAL, "abc %d %y", 1);
    // 2147483648 is INT_MAX + 1, the first width that does not fit an int.
    FAIL(EOVERFLOW, "%2147483648d", 1);
    FAIL(EOVERFLOW, "%4294967300d", 1); /* would wrap to 4 in 32 bits */
    // This is 2^32 + 1, which would wrap to a precision of 1 in 32 bits.
    FAIL(EOVERFLOW, "%.4294967297f", 1.0);
    FAIL(EOVERFLOW, "%.2147483648d", 1);
    FAIL(EOVERFLOW, "%.2147483648f", 1.0);
    /* An overflowing precision only matters to numeric conversions. */
    T("abc", 3, "%.99999999999s", "abc");
}

static void overflow(void)
{
    /* A width of INT_MAX fits; anything more in total does not. */
    errno = 0;
    // A null buffer with size 0 only counts, so results near INT_MAX need no storage.
    CHECK_INT(snprintf(NULL, 0, "%2147483647d", 1), INT_MAX);
    CHECK_INT(snprintf(NULL, 0, "x%2147483647d", 1), -1);
    CHECK_INT(errno, EOVERFLOW);
    errno = 0;
    // Each width is 2^30 and fits alone, but together they make 2^31, one more than INT_MAX.
    CHECK_INT(snprintf(NULL, 0, "%*d%*d", INT_MAX / 2 + 1, 1, INT_MAX / 2 + 1, 1), -1);
    CHECK_INT(errno, EOVERFLOW);
    errno = 0;
    // The digit and the point add 2 to the precision, giving 2147483648. In the %e case below,
    // "1.", the digits and "e+00" add up to 2147483649.
    CHECK_INT(snprintf(NULL, 0, "%.2147483646f", 1.0), -1);
    CHECK_INT(errno, EOVERFLOW);
    errno = 0;
    CHECK_INT(snprintf(NULL, 0, "%.2147483643e", 1.0), -1);
    CHECK_INT(errno, EOVERFLOW);
    errno = 0;
    // A negative width is negated, and the negation of INT_MIN does not fit an int.
    CHECK_INT(snprintf(NULL, 0, "%*d", INT_MIN, 1), -1);
    CHECK_INT(errno, EOVERFLOW);
    /* The output that fitted stays written, and the buffer is terminated. */
    memset(buf, '#', 16);
    // The width itself is valid here and only the total, 3 + INT_MAX, overflows; a width too large
    // for an int fails with nothing written.
    CHECK_INT(snprintf(buf, 8, "abc%2147483647d", 1), -1);
    CHECK_STR(buf, "abc");
}

static void floats(void)
{
    // The exact value of the double is expected, not 1 followed by zeros: 301 integer digits, the
    // point and six decimals make 308.
    T("1000000000000000052504760255204420248704468581108159154915854115511802457988908195786371"
      "3750804478640437044438328838781769425232353604305756447921847867069828483872009265758037"
      "3783023379478809005936895323497079994508111903896764088007465274278014249457925878882005"
      "6842838115669472196386865459400540160.000000",
      308, "%f", 1e300);
    // Exact ties go to the even digit: 0.5 gives 0, while 1.5 and 2.5 both give 2.
    T("0", 1, "%.0f", 0.5);
    T("2", 1, "%.0f", 1.5);
    T("2", 1, "%.0f", 2.5);
    T("0.2", 3, "%.1f", 0.25);
    T("0.3", 3, "%.1f", 0.35); /* 0.35 is just below the tie */
    T("0.5", 3, "%.1f", 0.45); /* 0.45 is just above it */
    // %g switches to exponent style when the decimal exponent is below -4 or reaches the
    // precision, 6 by default: 100000 has exponent 5 and stays plain, 1000000 has 6.
    T("100000", 6, "%g", 100000.0);
    T("1e+06", 5, "%g", 1000000.0);
    T("0.0001", 6, "%g", 0.0001);
    T("1e-05", 5, "%g", 0.00001);
    T("1.00000", 7, "%#g", 1.0);
    /* differs: the peer (at least its printf) drops the zeros when rounding
     * reaches a new power of ten. */
    T("1.00000e+06", 11, "%#g", 999999.7);
    T("1.e+06", 6, "%#.0e", 1e6);
    T("0", 1, "%g", 0.0);
    T("-0", 2, "%g", -0.0);
    T("1e+100", 6, "%g", 1e100);
    T("0.10000000000000001", 19, "%.17g", 0.1);
    T("9.8813129168249309e-324", 23, "%.17g", 1e-323);
    T("1.797693134862316e+308", 22, "%.16g", 1.7976931348623157e308);
    T("2.225073858507201e-308", 22, "%.16g", 2.2250738585072014e-308);
    // Rounding 9.96 to two digits carries to 10, which raises the exponent to 1. %g chooses its
    // style after that carry: 1 is below the precision 2, so it prints "10".
    T("1.0e+01", 7, "%.1e", 9.96);
    T("10", 2, "%.2g", 9.96);
    T("0x1p+0", 6, "%a", 1.0);
    // 1.96875 is 0x1.f8, a tie that goes to even. The carry makes the leading digit 2 and the
    // exponent stays as it was.
    T("0x2.0p+0", 8, "%.1a", 1.96875);
    T("0x1.0p+0", 8, "%.1a", 0x1.08p0);
    T("0x1.2p+0", 8, "%.1a", 0x1.18p0);
    T("-0X0P+0", 7, "%A", -0.0);
    T("0x0.000p+0", 10, "%.3a", 0.0);
    T("0x1.p+0", 7, "%#.0a", 1.0);
    T("0x1.999999999999ap-4", 20, "%a", 0.1);
    // A double has 13 hexadecimal fraction digits (52 bits), so precision 21 appends eight zeros.
    T("0x1.999999999999a00000000p-4", 28, "%.21a", 0.1);
    T("0x1.fffffffffffffp+1023", 23, "%a", 1.7976931348623157e308);
    /* differs: subnormals are normalised (the peer prints 0x0.0000000000001p-1022). */
    T("0x1p-1074", 9, "%a", 5e-324);
    // The value is 3 * 2^-1074, that is 1.5 * 2^-1073, hence the digits 1.8.
    T("0x1.8p-1073", 11, "%a", 1.5e-323);
    // Zero padding goes between the 0x prefix and the digits: "0x1.8p+1" has 8 characters and gets
    // three zeros.
    T("0x0001.8p+1", 11, "%011.1a", 3.0);
    T("-nan", 4, "%f", -__builtin_nan(""));
    T("NAN", 3, "%F", __builtin_nan(""));
    // Infinities are padded with spaces even when the '0' flag is given.
    T("  inf", 5, "%05f", __builtin_inf());
    T("-INF ", 5, "%-5E", -__builtin_inf());
    T("+inf", 4, "%+g", __builtin_inf());
    T("00003.50", 8, "%08.2f", 3.5);
    T("-0003.50", 8, "%08.2f", -3.5);
    T("3.50    |", 9, "%-08.2f|", 3.5);
    T("3.", 2, "%#.0f", 3.0);
    T("1.000000e+00", 12, "%Le", 1.0L);
    CASE_AT(__LINE__);
    // 5e-324 is 2^-1074, whose expansion ends exactly at the 1074th decimal; "0." brings the
    // length to 1076. The checks look at both ends of the text.
    int n = snprintf(buf, sizeof buf, "%.1074f", 5e-324);
    CHECK_INT(n, 1076);
    CHECK_STR(buf + 1076 - 5, "65625");
    CHECK_MEM(buf, "0.000", 5);
}

/* Each rounding mode on the decimal and hexadecimal digits. */
static void rounding_modes(void)
{
    // Upward and downward follow the sign, so -1.125 becomes -1.12 upward and -1.13 downward.
    // Inexact values move as well: the double 0.1 lies slightly above 0.1, so upward to three
    // digits gives 0.101.
    static const struct {
        const char *fmt;
        double v;
        const char *expect[4]; /* nearest, toward zero, upward, downward */
    } cases[] = {
        {"%.0f", 0.5, {"0", "0", "1", "0"}},
        {"%.0f", -0.5, {"-0", "-0", "-0", "-1"}},
        {"%.0f", 1.5, {"2", "1", "2", "1"}},
        {"%.1f", 0.25, {"0.2", "0.2", "0.3", "0.2"}},
        {"%.2e", 1.125, {"1.12e+00", "1.12e+00", "1.13e+00", "1.12e+00"}},
        {"%.2e", -1.125, {"-1.12e+00", "-1.12e+00", "-1.12e+00", "-1.13e+00"}},
        {"%.3g", 0.1, {"0.1", "0.1", "0.101", "0.1"}},
        {"%f", 1e-300, {"0.000000", "0.000000", "0.000001", "0.000000"}},
        {"%f", -1e-300, {"-0.000000", "-0.000000", "-0.000000", "-0.000001"}},
        {"%.0e", 9.5, {"1e+01", "9e+00", "1e+01", "9e+00"}},
        {"%.1a", 1.96875, {"0x2.0p+0", "0x1.fp+0", "0x2.0p+0", "0x1.fp+0"}},
        {"%.1a", -1.03125, {"-0x1.0p+0", "-0x1.0p+0", "-0x1.0p+0", "-0x1.1p+0"}},
        {"%.0a", 1.5, {"0x2p+0", "0x1p+0", "0x2p+0", "0x1p+0"}},
    };
    for (int mode = 0; mode < 4; mode++) {
        for (size_t i = 0; i < sizeof cases / sizeof cases[0]; i++) {
            // The table shares one source line, so the case number carries the mode and row
            // instead: 302 is downward, row 2. This stays unique up to 100 rows.
            CASE_AT(mode * 100 + (long)i);
            set_round_mode(mode);
            snprintf(buf, sizeof buf, cases[i].fmt, cases[i].v);
            // Nearest is restored before the check, so only the formatting runs in the tested
            // mode.
            set_round_mode(0);
            CHECK_STR(buf, cases[i].expect[mode]);
        }
    }
}

static void sizes(void)
{
    CASE_AT(__LINE__);
    memset(buf, '#', 16);
    // The return value is the full length even though only three characters and the terminator
    // fit.
    CHECK_INT(snprintf(buf, 4, "hello"), 5);
    CHECK_STR(buf, "hel");
    CHECK_INT(snprintf(NULL, 0, "%d", 12345), 5);
    memset(buf, '#', 16);
    CHECK_INT(snprintf(buf, 1, "hello"), 5);
    CHECK_INT(buf[0], 0);
    CHECK_INT(buf[1], '#');
    // Size 0 must leave the buffer alone, so buf[0] still holds the terminator of the previous
    // call.
    CHECK_INT(snprintf(buf, 0, "hello"), 5);
    CHECK_INT(buf[0], 0);
    CHECK_INT(sprintf(buf, "%s-%d", "ab", 12), 5);
    CHECK_STR(buf, "ab-12");

    wchar_t ws[16];
    // Unlike snprintf, swprintf fails when the text and terminator do not fit, yet it leaves the
    // part that fits, terminated.
    CHECK_INT(swprintf(ws, 3, L"abc"), -1);
    CHECK(ws[0] == L'a' && ws[1] == L'b' && ws[2] == 0);
    CHECK_INT(swprintf(ws, 4, L"abc"), 3);
    CHECK(ws[2] == L'c' && ws[3] == 0);
    CHECK_INT(swprintf(ws, 0, L"abc"), -1);
    // In a wide format %s still takes a narrow string. The length is 2 + 1 + 2 + 1 + 4 + 1 + 1 =
    // 12.
    CHECK_INT(swprintf(ws, 16, L"%d|%s|%.2f|%lc", 42, "ok", 2.5, L'w'), 12);
    CHECK(ws[0] == L'4' && ws[3] == L'o' && ws[6] == L'2' && ws[7] == L'.' && ws[11] == L'w' && ws[12] == 0);
    errno = 0;
    CHECK_INT(swprintf(ws, 8, L"%y"), -1);
    CHECK_INT(errno, EINVAL);
    CHECK_INT(ws[0], 0);

    char *s = 0;
    CHECK_INT(asprintf(&s, "%s=%d", "x", 42), 4);
    CHECK_STR(s, "x=42");
    free(s);
    // A non-null start value shows that a failing asprintf sets the pointer to null itself. It is
    // only compared, not read or freed.
    s = (char *)1;
    CHECK_INT(asprintf(&s, "%y"), -1);
    CHECK(s == 0);
}

int main(void)
{
    // The groups share buf and errno, and positions must follow pointers_chars_strings because its
    // %m case uses the errno left there.
    integers();
    pointers_chars_strings();
    positions();
    invalid();
    overflow();
    floats();
    rounding_modes();
    sizes();
    (void)line_of_case;
    return check_done();
}
