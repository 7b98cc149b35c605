/* The calendar conversions a program built for 32-bit time calls, beside
 * the peer's own 32-bit-time functions: the same text and fields for
 * values across the whole 32-bit range, and the same failures for dates
 * past it. */
// vela-test: diff
// vela-test: cflags=-fno-builtin
// vela-test: env=TZ=EST5EDT,M3.2.0,M11.1.0
#include "time32_old.h"
#include <errno.h>
#include <stdio.h>
#include <string.h>

static void show_tm(const char *what, const struct tm *t)
{
    if (!t) {
        printf("%s: null\n", what);
        return;
    }
    printf("%s: %d-%02d-%02d %02d:%02d:%02d wday %d yday %d dst %d\n", what, t->tm_year + 1900, t->tm_mon + 1,
           t->tm_mday, t->tm_hour, t->tm_min, t->tm_sec, t->tm_wday, t->tm_yday, t->tm_isdst);
}

int main(void)
{
    static const long values[] = {-2147483647L - 1, -1990000000, -86401, -1, 0, 1, 68169600,
                                  951825600, 1710054000, 1710053999, 2147483646, 2147483647L};
    for (size_t i = 0; i < sizeof values / sizeof *values; i++) {
        old_time_t v = values[i];
        struct tm a, b;
        char buf[32];
        printf("%ld\n", v);
        show_tm(" gmtime", old_gmtime(&v));
        show_tm(" gmtime_r", old_gmtime_r(&v, &a));
        show_tm(" localtime", old_localtime(&v));
        show_tm(" localtime_r", old_localtime_r(&v, &b));
        printf(" ctime: %s", old_ctime(&v));
        printf(" ctime_r: %s", old_ctime_r(&v, buf));
        printf(" timegm: %ld mktime: %ld\n", (long)old_timegm(&a), (long)old_mktime(&b));
        printf(" difftime: %.1f\n", old_difftime(v, 1000000000));
    }
    /* Past the range: -1 with EOVERFLOW; mktime leaves the record alone. */
    static const int years[] = {138, 139, 140, 1};
    for (size_t i = 0; i < sizeof years / sizeof *years; i++) {
        struct tm t = {0}, copy;
        t.tm_year = years[i], t.tm_mday = 20, t.tm_hour = 5, t.tm_isdst = -1;
        copy = t;
        errno = 0;
        long r = (long)old_mktime(&t);
        printf("year %d: mktime %ld errno %s unchanged %d\n", years[i] + 1900, r,
               errno == EOVERFLOW ? "EOVERFLOW" : errno ? "other" : "0", !memcmp(&t, &copy, sizeof t));
        errno = 0;
        r = (long)old_timegm(&t);
        printf("year %d: timegm %ld errno %s\n", years[i] + 1900, r,
               errno == EOVERFLOW ? "EOVERFLOW" : errno ? "other" : "0");
    }
    return 0;
}
