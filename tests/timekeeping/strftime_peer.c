/* strftime against the peer: every conversion the library has, with the
 * padding flags, on instants that cross year and ISO-week boundaries,
 * daylight changes and odd historical offsets, in zones given as rule
 * strings and as zone names (tzdata).  The output is compared line by
 * line with the peer's.
 * vela-test: diff
 * vela-test: cflags=-D_FILE_OFFSET_BITS=64 -D_TIME_BITS=64 -fno-builtin
 */
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <time.h>

static const char *const zones[] = {
    "UTC0",
    "EST5EDT,M3.2.0,M11.1.0",
    "<+0330>-3:30",
    "NZST-12NZDT,M9.5.0,M4.1.0/3",
    "Europe/Paris",
    "America/St_Johns",
    "Asia/Kathmandu",
    "Australia/Lord_Howe",
    "Europe/Amsterdam",     /* +00:19:32 before 1937: a zone offset with seconds */
    "Africa/Monrovia",      /* -00:44:30 until 1972 */
    "Pacific/Chatham",
};

/* Instants: year ends where the ISO year differs from the calendar year
 * (both ways), leap days, daylight transitions, old dates with odd
 * offsets, and some ordinary ones. */
static const long long instants[] = {
    0, 1, 86399, 951782400, 951868800, 1009756800, 1104451200, 1104537600,
    1135987200, 1136073600, 1230681600, 1230768000, 1262217600, 1262304000,
    1293753600, 1609372800, 1609459200, 1609718400, 1640995199, 1672531200,
    1710054000, 1710057600, 1730613600, 1730617200, 1711846800, 1729990800,
    -1000000000, -1500000000, -2000000000, -2208988800LL, 2147483647, 2147483648LL,
    4102444800LL, 4133980799LL, 253402128000LL, 946684799, 978307199, 1234567890,
};

static const char *const formats[] = {
    "%a|%A|%b|%h|%B|%c",
    "%C|%d|%e|%D|%F|%H|%I|%j|%m|%M",
    "%n|%t|%p|%r|%R|%S|%T|%u|%U|%V|%w|%W",
    "%x|%X|%y|%Y|%z|%Z|%%",
    "%g|%G|%V|%U|%W|%j",
    "%-d|%-e|%-H|%-I|%-j|%-m|%-M|%-S|%-U|%-V|%-W|%-y|%-g|%-C",
    "%_d|%_e|%_H|%_I|%_j|%_m|%_M|%_S|%_U|%_V|%_W|%_y|%_g|%_C",
    "%0d|%0e|%0H|%0I|%0j|%0m|%0M|%0S|%0U|%0V|%0W|%0y|%0g|%0C",
    "%_Y|%-Y|%0Y|%_G|%-G|%-u|%_w",
    "%6Y|%10F|%3C|%6G|%1Y|%5C|%12G",
    "%Ec|%EC|%Ex|%EX|%Ey|%EY|%Od|%Oe|%OH|%OI|%Om|%OM|%OS|%Ou|%OU|%OV|%Ow|%OW|%Oy",
    "plain text, no conversion",
    "",
};

int main(void)
{
    char buf[512];
    for (size_t z = 0; z < sizeof zones / sizeof *zones; z++) {
        setenv("TZ", zones[z], 1);
        tzset();
        printf("TZ=%s\n", zones[z]);
        for (size_t i = 0; i < sizeof instants / sizeof *instants; i++) {
            time_t t = (time_t)instants[i];
            /* The peer does not apply a rule string's daylight rule before
             * 1970; what localtime gives there is not this test's business. */
            if (t < 0 && strpbrk(zones[z], "0123456789"))
                continue;
            struct tm tm;
            if (!localtime_r(&t, &tm)) {
                printf("%lld: no local time\n", instants[i]);
                continue;
            }
            for (size_t f = 0; f < sizeof formats / sizeof *formats; f++) {
                memset(buf, 'x', sizeof buf);
                size_t n = strftime(buf, sizeof buf, formats[f], &tm);
                printf("%lld %zu [%s]\n", instants[i], n, n || !*formats[f] ? buf : "");
            }
            char a[26], c[26];
            printf("%s%s", asctime_r(&tm, a), ctime_r(&t, c));
            strftime(buf, sizeof buf, "%s|%_s|%-s|%0s", &tm);
            if (t == (int)t)
                puts(buf);
        }
    }

    /* Every day of three years in UTC: %U %W %V %G and %g on each weekday
     * at each year end. */
    struct tm tm;
    time_t t = 1704067200; /* 2024-01-01 */
    setenv("TZ", "UTC0", 1);
    tzset();
    for (int d = -400; d < 800; d++) {
        time_t u = t + (time_t)d * 86400;
        gmtime_r(&u, &tm);
        strftime(buf, sizeof buf, "%F %a %G-%V-%u %g %U %W %j", &tm);
        puts(buf);
    }
    return 0;
}
