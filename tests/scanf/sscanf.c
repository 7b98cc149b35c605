/* sscanf: return values (matches, matching failure, input failure), every
 * conversion and size, %[ sets, %n, %m, positional arguments, suppression.
 * (Wide destinations, %ls and friends, are in fixtures/sscanf_wide.c.) */
#include <stdio.h>
#include <stdlib.h>
#include <stdint.h>
#include <stddef.h>
#include <limits.h>
#include "check.h"

/* Scans short literal strings, then long generated ones, and compares the returned count and the
   stored values with expected constants. The blocks reuse i, j, n, s, t and d, so each check must
   follow its scan before another call overwrites the value. Where the amount of input consumed
   matters, %n records it. The result of check_done becomes the exit status. */
int main(void)
{
    int i = -7, j = -7, n = -7;
    char s[64], t[64];
    double d = -1;
    float f = -1;

    /* results */
    CHECK_INT(sscanf("12abc", "%d%s", &i, s), 2);
    CHECK_INT(i, 12);
    CHECK_STR(s, "abc");
    /* Input that ends before the first conversion gives -1, even after skipped white space; a
       character that cannot start a number, as in "x" below, gives 0. */
    CHECK_INT(sscanf("", "%d", &i), -1);
    CHECK_INT(sscanf("   ", "%d", &i), -1);
    CHECK_INT(sscanf("x", "%d", &i), 0);
    CHECK_INT(sscanf("1 x", "%d %d", &i, &j), 1);
    /* The input also ends early here, but one value is already stored, so the count 1 is returned
       and not -1. */
    CHECK_INT(sscanf("1", "%d %d", &i, &j), 1);
    CHECK_INT(sscanf("", "abc"), -1);
    CHECK_INT(sscanf("abd", "abc"), 0);
    /* An exponent marker without digits fails the whole conversion; the prefix "1" is not accepted
       as a number. */
    CHECK_INT(sscanf("1e", "%lf", &d), 0);
    CHECK_INT(sscanf("1e5", "%lf", &d), 1);
    CHECK(d == 1e5);
    CHECK_INT(sscanf("7", "%d%n", &i, &n), 1); /* %n does not count */
    CHECK_INT(n, 1);
    CHECK_INT(sscanf("5", "%*d"), 0);
    CHECK_INT(sscanf("5 6", "%*d %d", &i), 1);
    CHECK_INT(i, 6);
    CHECK_INT(sscanf("1", "%y", &i), -1); /* unknown conversion: format failure */

    /* %c: width, no terminator, no skipping */
    memset(s, 'z', sizeof s);
    CHECK_INT(sscanf("abc", "%2c", s), 1);
    CHECK_MEM(s, "abz", 3);
    CHECK_INT(sscanf(" x", "%c", s), 1);
    CHECK_INT(s[0], ' ');
    CHECK_INT(sscanf("a", "%2c", s), 0); /* fewer than the width */

    /* %[ */
    CHECK_INT(sscanf("]]x", "%[]]", s), 1);
    CHECK_STR(s, "]]");
    /* The last '-' has no right-hand end, so it is a plain member beside the range a to c;
       scanning stops at 'd'. */
    CHECK_INT(sscanf("abc-def", "%[a-c-]", s), 1);
    CHECK_STR(s, "abc-");
    CHECK_INT(sscanf("hello world", "%[^ ]%n", s, &n), 1);
    CHECK_STR(s, "hello");
    CHECK_INT(n, 5);
    CHECK_INT(sscanf("z-ab", "%[z-a]", s), 1); /* not a range: three members */
    CHECK_STR(s, "z-a");
    CHECK_INT(sscanf("--a", "%[-a]", s), 1);
    CHECK_STR(s, "--a");
    /* A ']' directly after '^' is a member and does not close the set, so this excludes ']' and
       'a' and fails on the first character. */
    CHECK_INT(sscanf("abc", "%[^]a]", s), 0);
    CHECK_INT(sscanf("x]y", "%[^]]", s), 1);
    CHECK_STR(s, "x");
    CHECK_INT(sscanf("abc", "%2[a-z]%s", s, t), 2);
    CHECK_STR(s, "ab");
    CHECK_STR(t, "c");
    CHECK_INT(sscanf("abc", "%[abc", s), -1); /* no closing ]: format failure */
    CHECK_INT(sscanf(" abc", "%[a-c]", s), 0); /* %[ does not skip space */

    /* %m allocates with the public malloc */
    char *p = 0, *q = 0;
    CHECK_INT(sscanf("a b", "%ms %ms", &p, &q), 2);
    CHECK_STR(p, "a");
    CHECK_STR(q, "b");
    free(p);
    free(q);
    char longer[200];
    for (int k = 0; k < 199; k++)
        longer[k] = (char)('a' + k % 26);
    longer[199] = 0;
    CHECK_INT(sscanf(longer, "%m[a-z]", &p), 1); /* grows past 31 */
    CHECK_STR(p, longer);
    free(p);
    p = 0;
    CHECK_INT(sscanf("xyz", "%3mc", &p), 1);
    /* %mc stores no terminator, so the three bytes are compared with memcmp and not as a string. */
    CHECK(p && !memcmp(p, "xyz", 3));
    free(p);
    p = (char *)1;
    CHECK_INT(sscanf("", "%ms", &p), -1);
    CHECK_PTR(p, (char *)1); /* untouched on failure */

    /* positional arguments */
    int a1 = 0, a2 = 0, a3 = 0, a4 = 0, a5 = 0;
    /* Position 5 selects the fifth pointer; the four before it are passed only to fill the earlier
       positions. */
    CHECK_INT(sscanf("z", "%5$c", &a1, &a2, &a3, &a4, (char *)&a5), 1);
    CHECK_INT(((char *)&a5)[0], 'z');
    CHECK_INT(sscanf("1 2", "%2$d %1$d", &a1, &a2), 2);
    CHECK_INT(a1, 2);
    CHECK_INT(a2, 1);

    /* sizes */
    signed char hh = 0;
    short h = 0;
    long l = 0;
    long long ll = 0;
    intmax_t jm = 0;
    size_t z = 0;
    ptrdiff_t pt = 0;
    CHECK_INT(sscanf("-129 70000 -5 -9223372036854775808 12 34 -56", "%hhd %hd %ld %lld %jd %zu %td",
                     &hh, &h, &l, &ll, &jm, &z, &pt), 7);
    /* Only the low bits are kept: -129 is ...FF7F in hex, whose last byte is 0x7F, or 127.
       Likewise 70000 - 65536 leaves 4464 in h. */
    CHECK_INT(hh, 127);
    CHECK_INT(h, (short)70000);
    CHECK_INT(l, -5);
    CHECK_INT(ll, LLONG_MIN);
    CHECK_INT(jm, 12);
    CHECK_UINT(z, 34);
    CHECK_INT(pt, -56);
    unsigned u = 0;
    CHECK_INT(sscanf("0x1F 017 4294967295 -1", "%x %o %u %u", &u, &i, &j, &n), 4);
    CHECK_UINT(u, 31);
    CHECK_INT(i, 15);
    CHECK_UINT((unsigned)j, 4294967295u);
    CHECK_INT(n, -1);
    /* %i takes the base from the prefix: 0x means 16, a leading 0 means 8, anything else 10. */
    CHECK_INT(sscanf("0x10 010 10", "%i %i %i", &i, &j, &n), 3);
    CHECK_INT(i, 16);
    CHECK_INT(j, 8);
    CHECK_INT(n, 10);
    void *vp = 0;
    CHECK_INT(sscanf("0xdeadbeef", "%p", &vp), 1);
    CHECK_PTR(vp, (void *)0xdeadbeef);
    CHECK_INT(sscanf("1234567", "%3d%2d", &i, &j), 2);
    CHECK_INT(i, 123);
    CHECK_INT(j, 45);
    CHECK_INT(sscanf("-", "%d", &i), 0);

    /* floats */
    long double ld = 0;
    /* d is a destination twice, first for 2.5e3 and then for 0x1p-2, so the check below sees only
       the later value, 0.25. */
    CHECK_INT(sscanf("0.1 2.5e3 -inf 0x1p-2", "%f %lf %Lf %la", &f, &d, &ld, &d), 4);
    CHECK(f == 0.1f);
    CHECK(ld == -__builtin_inf());
    CHECK(d == 0.25);
    /* The point counts toward the width: four characters are "1.23", which leaves "45" for %d. */
    CHECK_INT(sscanf("1.2345", "%4lf%d", &d, &i), 2);
    CHECK(d == 1.23);
    CHECK_INT(i, 45);
    CHECK_INT(sscanf("nan(x)y", "%lf%s", &d, s), 2);
    CHECK(d != d);
    CHECK_STR(s, "y");
    CHECK_INT(sscanf("infinity", "%e", &f), 1);
    CHECK_INT(sscanf("infin", "%e", &f), 0);

    /* literals, %% and white space */
    CHECK_INT(sscanf("  50 %  x", " %d %% x%n", &i, &n), 1);
    /* Two spaces, "50", a space, '%', two more spaces and 'x' make 9 characters; white space
       skipped before %% is counted too. */
    CHECK_INT(n, 9);
    CHECK_INT(sscanf("a\t\n b", "a b%n", &n), 0);
    CHECK_INT(n, 5);

    /* a long string is read in place past the first look-ahead */
    static char big[5000];
    for (int k = 0; k < 4998; k++)
        big[k] = '7';
    big[4998] = 'x';
    CHECK_INT(sscanf(big, "%*[7]%n%c", &n, s), 1);
    CHECK_INT(n, 4998);
    CHECK_INT(s[0], 'x');
    /* widths that end across the string's refills */
    static char part[1200];
    /* %n counts from the start of the input, and suppressed characters are included: 1000 stored
       plus 300 skipped gives 1300 in j. */
    CHECK_INT(sscanf(big, "%1000[7]%n%*300[7]%n", part, &n, &j), 1);
    CHECK_INT(strlen(part), 1000);
    CHECK_INT(n, 1000);
    CHECK_INT(j, 1300);
    CHECK_INT(sscanf(big + 4000, "%*d%n", &n), 0); /* 998 digits overflow, then stop at 'x' */
    CHECK_INT(n, 998);
    /* Eight sevens remain before the 'x'; the widths take three and two of them, so n is 5. */
    CHECK_INT(sscanf(big + 4990, "%3d%2d%n", &i, &j, &n), 2);
    CHECK_INT(i, 777);
    CHECK_INT(j, 77);
    CHECK_INT(n, 5);
    return check_done();
}
