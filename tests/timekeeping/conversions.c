/* gmtime, timegm and mktime against the peer: edge instants, field
 * normalisation, and mktime with tm_isdst -1, 0 and 1 in a gap, in a
 * repeated hour and away from both, in a northern and a southern zone.
 * vela-test: diff
 * vela-test: cflags=-D_FILE_OFFSET_BITS=64 -D_TIME_BITS=64 -fno-builtin
 */
#include <errno.h>
#include <limits.h>
#include <stdio.h>
#include <stdlib.h>
#include <time.h>

/* The zone name of a UTC result is left out: the peer calls it GMT. */
static void show(const char *what, const struct tm *tm)
{
    printf("%s %04d-%02d-%02d %02d:%02d:%02d wd%d yd%d dst%d off%ld %s\n", what, tm->tm_year + 1900,
           tm->tm_mon + 1, tm->tm_mday, tm->tm_hour, tm->tm_min, tm->tm_sec, tm->tm_wday, tm->tm_yday,
           tm->tm_isdst, tm->tm_gmtoff, tm->tm_gmtoff || tm->tm_isdst ? tm->tm_zone : "-");
}

int main(void)
{
    static const long long instants[] = {0, -1, 951782400, 951868800, -2208988800LL, 2147483647LL,
                                         2147483648LL, -2147483648LL, 4102444800LL, 253402300799LL,
                                         -62135596800LL, 1e12};
    for (size_t i = 0; i < sizeof instants / sizeof *instants; i++) {
        volatile time_t v = instants[i];
        time_t t = v;
        struct tm tm;
        printf("%lld:", (long long)t);
        show("", gmtime_r(&t, &tm));
    }

    /* Out-of-range fields, normalised by timegm. */
    static const struct { int y, mon, d, h, mi, s; } fields[] = {
        {2024, 13, 0, 0, 0, 0},  {2024, 3, 31, 0, 0, 0},  {2023, 1, 29, 0, 0, 0}, {2024, 0, 1, 0, 0, -1},
        {2024, -1, 1, 0, 0, 0}, {2024, -13, 1, 0, 0, 0}, {2024, 0, 1, 0, 0, -86401},
        {2024, 0, 366, 0, 0, 0}, {2024, 0, 1, 25, 61, 61}, {2000, 1, 29, 0, 0, 0}, {1900, 1, 29, 0, 0, 0},
        {2024, 0, -400, -30, 0, 0},
    };
    for (size_t i = 0; i < sizeof fields / sizeof *fields; i++) {
        struct tm tm = {.tm_year = fields[i].y - 1900, .tm_mon = fields[i].mon, .tm_mday = fields[i].d,
                        .tm_hour = fields[i].h, .tm_min = fields[i].mi, .tm_sec = fields[i].s};
        time_t t = timegm(&tm);
        printf("timegm %zu = %lld", i, (long long)t);
        show("", &tm);
    }

    static const char *const zones[] = {"EST5EDT,M3.2.0,M11.1.0", "America/New_York", "Australia/Sydney",
                                        "Europe/London", "Asia/Kolkata"};
    /* Local times: in the spring gap, in the autumn repeated hour, in
     * plain winter and summer (2024; Sydney's seasons are reversed). */
    static const struct { int mon, d, h, mi; } locals[] = {
        {2, 10, 2, 30}, {10, 3, 1, 30}, {0, 15, 12, 0}, {6, 15, 12, 0},
        {3, 7, 2, 30},  {9, 6, 2, 30}, {2, 31, 1, 30}, {9, 27, 1, 30},
    };
    for (size_t z = 0; z < sizeof zones / sizeof *zones; z++) {
        setenv("TZ", zones[z], 1);
        tzset();
        printf("%s\n", zones[z]);
        for (size_t i = 0; i < sizeof locals / sizeof *locals; i++)
            /* tm_isdst 1 in a zone that has no daylight time now: the
             * peer takes an hour off, this library uses the zone's own
             * offsets (none differ); not compared. */
            for (int dst = -1; dst <= (daylight ? 1 : 0); dst++) {
                struct tm tm = {.tm_year = 124, .tm_mon = locals[i].mon, .tm_mday = locals[i].d,
                                .tm_hour = locals[i].h, .tm_min = locals[i].mi, .tm_isdst = dst};
                time_t t = mktime(&tm);
                printf("  %zu isdst %2d: %lld", i, dst, (long long)t);
                show("", &tm);
            }
        /* mktime normalises as timegm does, in local time. */
        struct tm tm = {.tm_year = 124, .tm_mon = 13, .tm_mday = 0, .tm_sec = -10, .tm_isdst = -1};
        printf("  month 13 day 0: %lld", (long long)mktime(&tm));
        show("", &tm);
    }
    return 0;
}
