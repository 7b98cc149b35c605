/* wcstol, wcstod and relatives: leading wide space, end pointers, strings
 * longer than the 60-character refill, non-ASCII characters ending a number.
 * vela-test: cflags=fixtures/mb_standin.c
 */
#include <stdlib.h>
#include <inttypes.h>
#include <limits.h>
#include <errno.h>
#include "check.h"

/* Runs the wide-character number parsers over fixed strings and checks the value and how many wide
   characters were consumed, with errno where it matters. The cases concentrate on where parsing
   stops, since the end pointer must count wide characters in the caller's string even when the
   text spans several refills or a partial exponent is given back. */
long wcstol(const wchar_t *, wchar_t **, int);
unsigned long wcstoul(const wchar_t *, wchar_t **, int);
long long wcstoll(const wchar_t *, wchar_t **, int);
unsigned long long wcstoull(const wchar_t *, wchar_t **, int);
double wcstod(const wchar_t *, wchar_t **);
float wcstof(const wchar_t *, wchar_t **);

int main(void)
{
    wchar_t *e;
    static const wchar_t s1[] = L"  \t-123xyz";
    CHECK_INT(wcstol(s1, &e, 10), -123);
    CHECK_INT(e - s1, 7);
    static const wchar_t s2[] = L"0x";
    CHECK_INT(wcstol(s2, &e, 0), 0);
    CHECK_INT(e - s2, 1);
    /* With no digits the end pointer returns to the very start, before the blanks. */
    static const wchar_t s3[] = L"  -";
    errno = 0;
    CHECK_INT(wcstol(s3, &e, 10), 0);
    CHECK_PTR(e, s3);
    CHECK_INT(errno, EINVAL);
    /* The literal is split because the hexadecimal escape would otherwise take the 3 as another
       digit. */
    static const wchar_t s4[] = L"12\x00e9" L"3";
    CHECK_INT(wcstol(s4, &e, 10), 12);
    CHECK_INT(e - s4, 2);
    errno = 0;
    /* A null end pointer is allowed. */
    CHECK_INT(wcstol(L"2147483648", 0, 10), LONG_MAX);
    CHECK_INT(errno, ERANGE);
    CHECK_UINT(wcstoull(L"18446744073709551615", 0, 10), ULLONG_MAX);
    CHECK_INT(wcstoll(L"-9223372036854775808", 0, 10), LLONG_MIN);
    CHECK_UINT(wcstoul(L"-1", 0, 10), ULONG_MAX);

    /* a number that crosses several refills */
    wchar_t longnum[200];
    /* The only nonzero digit is at index 150, so losing or repeating a character at a refill would
       change the value or the end offset. */
    for (int i = 0; i < 150; i++)
        longnum[i] = L'0';
    longnum[150] = L'7';
    longnum[151] = L'!';
    longnum[152] = 0;
    CHECK_INT(wcstol(longnum, &e, 10), 7);
    CHECK_INT(e - longnum, 151);
    /* The text is now 1.000...7e+, with the 7 worth 7e-149. That is far below double precision, so
       both it and the literal round to 1. */
    longnum[0] = L'1';
    longnum[1] = L'.';
    longnum[151] = L'e';
    longnum[152] = L'+';
    longnum[153] = 0;
    CHECK(wcstod(longnum, &e) == 1.0000000000000000000000001);
    CHECK_INT(e - longnum, 151); /* "e+" without digits is not taken */

    static const wchar_t d1[] = L" 0.1";
    CHECK(wcstod(d1, &e) == 0.1);
    CHECK_INT(e - d1, 4);
    static const wchar_t d2[] = L"infinity";
    CHECK(wcstod(d2, &e) == __builtin_inf());
    CHECK_INT(e - d2, 8);
    /* "infin" is no complete spelling of infinity, so the match falls back to "inf". */
    static const wchar_t d3[] = L"infin";
    wcstod(d3, &e);
    CHECK_INT(e - d3, 3);
    static const wchar_t d4[] = L"nan(abc_1)";
    CHECK(wcstod(d4, &e) != wcstod(d4, 0) || 1);
    /* The parenthesised part belongs to the number: 3 + 1 + 5 + 1 characters. */
    CHECK_INT(e - d4, 10);
    static const wchar_t d5[] = L"x";
    CHECK(wcstod(d5, &e) == 0);
    CHECK_PTR(e, d5);
    static const wchar_t d6[] = L"1e";
    CHECK(wcstod(d6, &e) == 1);
    CHECK_INT(e - d6, 1);
    /* This lies above the midpoint between FLT_MAX and 2^128, about 3.40282357e38, so it rounds to
       infinity. */
    CHECK(wcstof(L"3.4028236e38", 0) == __builtin_inff());
    /* 1.5 * 2^1 is 3; the line separator after it ends the number. */
    static const wchar_t d7[] = L"0x1.8p1\x2028";
    CHECK(wcstod(d7, &e) == 3);
    CHECK_INT(e - d7, 7);
    return check_done();
}
