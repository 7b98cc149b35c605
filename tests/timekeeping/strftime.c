/* strftime where this library decides on its own, or where the peer
 * differs: the '+' flag and widths, years from 10000 on and before year 0,
 * %z and %Z of a tm without a zone and with odd offsets, %s outside the
 * 32-bit range, truncation and unknown conversions, strftime_l, wcsftime,
 * and asctime's refusal of text longer than 26 bytes.
 * vela-test: cflags=-D_FILE_OFFSET_BITS=64 -D_TIME_BITS=64 -fno-builtin
 */
#define _GNU_SOURCE
#include <errno.h>
#include <locale.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <time.h>
#include <wchar.h>
#include "check.h"

/* 2024-03-05 (a Tuesday, day 64) 00:07:09 UTC. */
static struct tm base(void)
{
    struct tm tm = {0};
    tm.tm_year = 124;
    tm.tm_mon = 2;
    tm.tm_mday = 5;
    tm.tm_min = 7;
    tm.tm_sec = 9;
    tm.tm_wday = 2;
    tm.tm_yday = 64;
    return tm;
}

static void conversions(void)
{
    static const struct {
        int year, mon, mday, wday, yday, hour;
        const char *fmt, *want;
    } cases[] = {
        {8100, 0, 1, 1, 0, 0, "%Y", "+10000"},
        {8100, 0, 1, 1, 0, 0, "%+Y|%+6Y|%7Y|%C", "+10000|+10000|0010000|100"},
        {124, 2, 5, 2, 64, 0, "%+6Y|%+4Y|%+5Y|%+Y|%6Y", "+02024|2024|+2024|2024|002024"},
        {124, 2, 5, 2, 64, 0, "%+3C|%+C|%4C|%+12F", "+20|20|0020|+02024-03-05"},
        {-1905, 0, 1, 0, 0, 0, "%6Y|%+6Y|%y", "-00005|-00005|05"},
        {121, 0, 1, 5, 0, 0, "%V|%G|%g", "53|2020|20"},         /* Friday 1 January 2021 */
        {124, 11, 30, 1, 364, 0, "%V|%G|%g", "01|2025|25"},     /* Monday 30 December 2024 */
        {124, 2, 5, 0, 64, 0, "%I|%u|%w", "12|7|0"},            /* hour 0, a Sunday */
        {124, 2, 5, 2, 64, 13, "%I|%p|%l", ""},                 /* %l is not known: 0 */
        {124, 2, 5, 2, 64, 0, "%e|%-d|%_d|%0e|%-e", " 5|5| 5|05|5"},
        {124, 2, 5, 2, 64, 0, "%Q", ""},
        {124, 2, 5, 2, 64, 0, "abc%", ""},
        {124, 2, 5, 7, 64, 0, "%a|%A", "-|-"},
        {124, 12, 5, 2, 64, 0, "%b|%B|%h", "-|-|-"},
        {124, -1, 5, 2, 64, 0, "%b", "-"},
    };
    for (size_t i = 0; i < sizeof cases / sizeof *cases; i++) {
        CASE_AT(i);
        struct tm tm = base();
        tm.tm_year = cases[i].year;
        tm.tm_mon = cases[i].mon;
        tm.tm_mday = cases[i].mday;
        tm.tm_wday = cases[i].wday;
        tm.tm_yday = cases[i].yday;
        tm.tm_hour = cases[i].hour;
        char buf[100];
        size_t n = strftime(buf, sizeof buf, cases[i].fmt, &tm);
        CHECK_INT(n, strlen(cases[i].want));
        if (n)
            CHECK_STR(buf, cases[i].want);
    }
    CASE_AT(-1);
}

static void zones(void)
{
    static const struct {
        long gmtoff;
        const char *want;
    } offsets[] = {
        {-5400, "-0130"}, {19800, "+0530"}, {-1050, "-0017"}, {45, "+0000"},
        {-45, "+0000"},   {50400, "+1400"}, {-43200, "-1200"}, {1172, "+0019"},
    };
    char buf[64];
    for (size_t i = 0; i < sizeof offsets / sizeof *offsets; i++) {
        CASE_AT(i);
        struct tm tm = base();
        tm.tm_gmtoff = offsets[i].gmtoff;
        CHECK_INT(strftime(buf, sizeof buf, "%z", &tm), 5);
        CHECK_STR(buf, offsets[i].want);
    }
    CASE_AT(-1);

    /* tm_isdst < 0: no zone, so %z and %Z are empty. */
    struct tm tm = base();
    tm.tm_isdst = -1;
    tm.tm_gmtoff = 3600;
    CHECK_INT(strftime(buf, sizeof buf, "[%z][%Z]", &tm), 4);
    CHECK_STR(buf, "[][]");

    /* %Z prints only names the zone engine handed out: a pointer of the
     * caller's own is not followed. */
    setenv("TZ", "Europe/Paris", 1);
    tzset();
    time_t t = 1720000000;
    CHECK(localtime_r(&t, &tm) != NULL);
    CHECK_INT(strftime(buf, sizeof buf, "%Z %z", &tm), 10);
    CHECK_STR(buf, "CEST +0200");
    static char mine[] = "MINE";
    tm.tm_zone = mine;
    CHECK_INT(strftime(buf, sizeof buf, "[%Z]", &tm), 2);
    gmtime_r(&t, &tm);
    CHECK_INT(strftime(buf, sizeof buf, "%Z", &tm), 3);
    CHECK_STR(buf, "UTC");

    /* %s for instants a 32-bit time_t cannot hold, through localtime. */
    static const long long far[] = {-3000000000LL, 5000000000LL, 253402300800LL, -62135596800LL};
    for (size_t i = 0; i < sizeof far / sizeof *far; i++) {
        CASE_AT(i);
        time_t u = (time_t)far[i];
        CHECK(localtime_r(&u, &tm) != NULL);
        CHECK(strftime(buf, sizeof buf, "%s", &tm) > 0);
        CHECK_INT(strtoll(buf, NULL, 10), far[i]);
    }
    CASE_AT(-1);
}

static void truncation(void)
{
    struct tm tm = base();
    char buf[16];
    memset(buf, 'x', sizeof buf);
    CHECK_INT(strftime(buf, 0, "abc", &tm), 0);
    CHECK_INT(buf[0], 'x');
    /* exactly as long as the buffer: no room for the terminator */
    CHECK_INT(strftime(buf, 3, "abc", &tm), 0);
    CHECK_STR(buf, "ab");
    CHECK_INT(strftime(buf, 4, "abc", &tm), 3);
    CHECK_STR(buf, "abc");
    /* cut inside a conversion */
    memset(buf, 'x', sizeof buf);
    CHECK_INT(strftime(buf, 8, "%Y-%m-%d", &tm), 0);
    CHECK_STR(buf, "2024-03");
    CHECK_INT(strftime(buf, 11, "%F", &tm), 10);
    CHECK_INT(strftime(buf, 10, "%F", &tm), 0);
    CHECK_STR(buf, "2024-03-0");
    /* a huge width is cut by the buffer, not by memory */
    CHECK_INT(strftime(buf, sizeof buf, "%999999999Y", &tm), 0);
    CHECK_STR(buf, "000000000000000");
    /* unknown conversion: the text so far, terminated */
    CHECK_INT(strftime(buf, sizeof buf, "ab%Qcd", &tm), 0);
    CHECK_STR(buf, "ab");
}

static void locales_and_wide(void)
{
    struct tm tm = base();
    char buf[64];
    locale_t c = newlocale(LC_ALL_MASK, "C", (locale_t)0);
    CHECK(c != (locale_t)0);
    CHECK_INT(strftime_l(buf, sizeof buf, "%A %B %p %c", &tm, c), 41);
    CHECK_STR(buf, "Tuesday March AM Tue Mar  5 00:07:09 2024");
    CHECK_INT(strftime_l(buf, sizeof buf, "%x %X %r", &tm, LC_GLOBAL_LOCALE), 29);
    CHECK_STR(buf, "03/05/24 00:07:09 12:07:09 AM");
    freelocale(c);

    wchar_t w[64];
    CHECK_INT(wcsftime(w, 64, L"%A %d %B %Y %% %z", &tm), 29);
    CHECK(wcscmp(w, L"Tuesday 05 March 2024 % +0000") == 0);
    CHECK_INT(wcsftime(w, 5, L"%A", &tm), 0);
    CHECK(wcscmp(w, L"Tues") == 0);
    CHECK_INT(wcsftime(w, 64, L"%Q", &tm), 0);
    CHECK_INT(wcsftime(w, 0, L"%A", &tm), 0);
    tm.tm_year = 8100;
    CHECK_INT(wcsftime(w, 64, L"%Y|%+7Y|%8Y", &tm), 23);
    CHECK(wcscmp(w, L"+10000|+010000|00010000") == 0);
}

static void asctime_bounds(void)
{
    struct tm tm = base();
    char buf[32];
    CHECK_STR(asctime_r(&tm, buf), "Tue Mar  5 00:07:09 2024\n");
    CHECK_STR(asctime(&tm), "Tue Mar  5 00:07:09 2024\n");
    static const int bad_years[] = {10000 - 1900, -1901, 2147483647};
    for (size_t i = 0; i < sizeof bad_years / sizeof *bad_years; i++) {
        CASE_AT(i);
        tm.tm_year = bad_years[i];
        memset(buf, 'x', sizeof buf);
        errno = 0;
        CHECK(asctime_r(&tm, buf) == NULL);
        CHECK_INT(errno, EOVERFLOW);
        CHECK_INT(buf[0], 'x');
    }
    CASE_AT(-1);
    tm = base();
    tm.tm_mday = 100;
    CHECK(asctime_r(&tm, buf) == NULL);
    tm = base();
    tm.tm_year = 9999 - 1900;
    tm.tm_mday = 31;
    tm.tm_hour = 23;
    CHECK_STR(asctime_r(&tm, buf), "Tue Mar 31 23:07:09 9999\n");
    CHECK_INT(strlen(buf) + 1, 26);
}

int main(void)
{
    conversions();
    zones();
    truncation();
    locales_and_wide();
    asctime_bounds();
    return check_done();
}
