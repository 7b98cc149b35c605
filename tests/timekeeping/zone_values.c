/* What TZ values give, where this library decides on its own: names cut
 * to six characters, the default rules of a daylight zone without any,
 * daylight time all year written as "day 365, 25:00", /etc/localtime when
 * TZ is unset (from the prefix's etc/, a copy of Asia/Kathmandu), and the
 * values that must give UTC: empty, names with "..", overlong names and
 * values, malformed rules.
 * vela-test: prefix=fixtures/localtime
 */
#include <errno.h>
#include <limits.h>
#include <stdlib.h>
#include <string.h>
#include <time.h>
#include "check.h"

static struct tm at(time_t t)
{
    struct tm tm;
    volatile time_t v = t;
    time_t c = v;
    CHECK(localtime_r(&c, &tm) != NULL);
    return tm;
}

static void zone(const char *tz)
{
    if (tz)
        setenv("TZ", tz, 1);
    else
        unsetenv("TZ");
    tzset();
}

static void check_utc(const char *tz, int i)
{
    CASE_AT(i);
    zone("JST-9");  /* a different value first: an unchanged TZ is not read again */
    zone(tz);
    CHECK_STR(tzname[0], "UTC");
    CHECK_INT(timezone, 0);
    CHECK_INT(daylight, 0);
    struct tm tm = at(1700000000);
    CHECK_INT(tm.tm_gmtoff, 0);
    CHECK_STR(tm.tm_zone, "UTC");
}

int main(void)
{
    zone(NULL);
    CHECK_STR(tzname[0], "+0545");
    CHECK_INT(timezone, -20700);
    CHECK_INT(at(1700000000).tm_gmtoff, 20700);

    zone("ABCDEFGH3");
    CHECK_STR(tzname[0], "ABCDEF");
    CHECK_INT(timezone, 10800);

    zone("<+0330>-3:30");
    CHECK_STR(tzname[0], "+0330");
    CHECK_INT(timezone, -12600);

    /* No rules: the United States ones (second Sunday of March to the
     * first of November, 02:00). */
    zone("ABC5DEF");
    CHECK_INT(daylight, 1);
    CHECK_INT(at(1710054000 - 1).tm_isdst, 0);  /* 2024-03-10 07:00 UTC */
    CHECK_INT(at(1710054000).tm_isdst, 1);
    CHECK_INT(at(1730613600 - 1).tm_isdst, 1);  /* 2024-11-03 06:00 UTC */
    CHECK_INT(at(1730613600).tm_isdst, 0);

    /* Daylight time all year, across every new year. */
    zone("WART4WARST,J1/0,J365/25");
    for (time_t t = 1577836800 - 86400; t < 1672531200 + 86400; t += 1800) {
        CASE_AT(t);
        struct tm tm = at(t);
        CHECK(tm.tm_isdst == 1 && tm.tm_gmtoff == -10800);
    }
    CASE_AT(-1);

    /* M3.5.0 in a March with four Sundays (2023): the fourth, the 26th. */
    zone("CET-1CEST,M3.5.0,M10.5.0/3");
    CHECK_INT(at(1679792400 - 1).tm_isdst, 0);  /* 2023-03-26 01:00 UTC */
    CHECK_INT(at(1679792400).tm_isdst, 1);

    /* A winter date with tm_isdst 1 is read in daylight time: one hour less. */
    struct tm w0 = {.tm_year = 124, .tm_mday = 15, .tm_hour = 12, .tm_isdst = 0}, w1 = w0;
    w1.tm_isdst = 1;
    CHECK_INT(mktime(&w0) - mktime(&w1), 3600);

    /* Results that do not fit: -1 and EOVERFLOW.  The last second of
     * year INT_MAX + 1900 is the latest instant broken down. */
    struct tm last = {.tm_year = INT_MAX, .tm_mon = 11, .tm_mday = 31, .tm_hour = 23, .tm_min = 59,
                      .tm_sec = 59};
    time_t edge = timegm(&last), huge = edge + 1;
    CHECK_INT(last.tm_year, INT_MAX);
    struct tm tm;
    CHECK(gmtime_r(&edge, &tm) != NULL && tm.tm_year == INT_MAX && tm.tm_sec == 59);
    errno = 0;
    CHECK(gmtime_r(&huge, &tm) == NULL);
    CHECK_INT(errno, EOVERFLOW);
    struct tm big = last;
    big.tm_sec = 60;
    errno = 0;
    CHECK_INT(timegm(&big), -1);
    CHECK_INT(errno, EOVERFLOW);
    big = last;
    big.tm_mon = 12;
    big.tm_isdst = -1;
    errno = 0;
    CHECK_INT(mktime(&big), -1);
    CHECK_INT(errno, EOVERFLOW);
    errno = 0;
    huge = LLONG_MAX;
    CHECK(localtime_r(&huge, &tm) == NULL);
    CHECK_INT(errno, EOVERFLOW);

    static char longname[300], longvalue[5000];
    memset(longname, 'A', sizeof longname - 1);
    memcpy(longname, "Europe/", 7);
    memset(longvalue, 'B', sizeof longvalue - 1);
    const char *const utc[] = {"", "../x", "Europe/../Europe/Paris", "./Europe/Paris", "No/Such_Zone",
                               longname, longvalue, "<ABC", "A+99", ":", "/nonexistent", "5", "+3"};
    for (size_t i = 0; i < sizeof utc / sizeof *utc; i++)
        check_utc(utc[i], (int)i);

    /* The daylight part of a bad rule string is dropped, not the rest. */
    zone("EST5EDT,M13.1.0,M11.1.0");
    CHECK_STR(tzname[0], "EST");
    CHECK_INT(timezone, 18000);
    CHECK_INT(daylight, 0);

    /* A zone name, with and without the colon. */
    zone(":Europe/Paris");
    CHECK_INT(at(1700000000).tm_gmtoff, 3600);
    zone("Europe/Paris");
    CHECK_INT(at(1690000000).tm_gmtoff, 7200);
    CHECK_STR(at(1690000000).tm_zone, "CEST");
    return check_done();
}
