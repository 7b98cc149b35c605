/* TZ as a POSIX rule string: the exported values, and local times across
 * each rule's changes, against the peer.  The table covers month/week/day,
 * Julian and zero-based day rules, negative offsets, change times past
 * 24 hours and before 0, quoted names, southern-hemisphere rules (daylight
 * time across the new year) and zones with no daylight part.  (Rules the
 * peer reads otherwise -- names past six characters, daylight time all
 * year, a daylight zone without rules -- are zone_values' business.)
 * vela-test: diff
 * vela-test: cflags=-D_FILE_OFFSET_BITS=64 -D_TIME_BITS=64 -fno-builtin
 */
#include <stdio.h>
#include <stdlib.h>
#include <time.h>

static const char *const zones[] = {
    "EST5EDT,M3.2.0,M11.1.0",
    "CET-1CEST,M3.5.0,M10.5.0/3",
    "<+0330>-3:30",
    "<-03>3<-02>,M3.5.0/-2,M10.5.0/-1",
    "NZST-12NZDT,M9.5.0,M4.1.0/3",
    "AEST-10AEDT,M10.1.0,M4.1.0/3",
    "<+1245>-12:45<+1345>,M9.5.0/2:45,M4.1.0/3:45",
    "IST-2IDT,M3.4.4/26,M10.5.0",
    "ABC5DEF,J60/2,J300/2",
    "ABC-5DEF,59,300",
    "JST-9",
    "<-0130>1:30",
    "HST10",
    "LHST-10:30LHDT-11,M10.1.0,M4.1.0",
    "EST+5EDT+4,M3.2.0/2:00:00,M11.1.0/2:00:00",
    "UTC0",
};

/* Instants: each change of 2021 and 2024 with a few seconds around it,
 * found by scanning, plus fixed points. */
static void show(time_t t)
{
    struct tm tm;
    volatile time_t vt = t;
    time_t ct = vt;
    if (!localtime_r(&ct, &tm)) {
        printf("  %lld: fails\n", (long long)t);
        return;
    }
    printf("  %lld: %04d-%02d-%02d %02d:%02d:%02d wd%d yd%d dst%d off%ld %s\n", (long long)t,
           tm.tm_year + 1900, tm.tm_mon + 1, tm.tm_mday, tm.tm_hour, tm.tm_min, tm.tm_sec, tm.tm_wday,
           tm.tm_yday, tm.tm_isdst, tm.tm_gmtoff, tm.tm_zone);
    struct tm back = tm;
    back.tm_isdst = -1;
    time_t m = mktime(&back);
    if (m != t)
        printf("    mktime -1 gives %lld dst%d\n", (long long)m, back.tm_isdst);
}

int main(void)
{
    for (size_t i = 0; i < sizeof zones / sizeof *zones; i++) {
        setenv("TZ", zones[i], 1);
        tzset();
        printf("%s: %s/%s timezone %ld daylight %d\n", zones[i], tzname[0], tzname[1], timezone,
               daylight);
        static const int years[] = {1970, 2021, 2024, 2038, 2100};
        for (size_t y = 0; y < sizeof years / sizeof *years; y++) {
            struct tm jan = {.tm_year = years[y] - 1900, .tm_mday = 1, .tm_isdst = 0};
            time_t t = timegm(&jan) - 14 * 3600;
            struct tm prev;
            localtime_r(&t, &prev);
            show(t);
            /* Hour steps over 368 days; at each change, the seconds around it. */
            for (int h = 0; h < 368 * 24; h++, t += 3600) {
                struct tm now;
                localtime_r(&t, &now);
                if (now.tm_gmtoff != prev.tm_gmtoff || now.tm_isdst != prev.tm_isdst) {
                    time_t lo = t - 3600, hi = t;
                    while (hi - lo > 1) {
                        time_t mid = lo + (hi - lo) / 2;
                        struct tm x;
                        localtime_r(&mid, &x);
                        if (x.tm_gmtoff == prev.tm_gmtoff && x.tm_isdst == prev.tm_isdst)
                            lo = mid;
                        else
                            hi = mid;
                    }
                    show(hi - 1);
                    show(hi);
                }
                prev = now;
            }
        }
    }
    return 0;
}
