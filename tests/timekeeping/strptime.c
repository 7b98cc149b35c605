/* strptime: a table of inputs with what each conversion consumes and
 * stores (fields it does not name keep a marker value), the two-digit
 * year rules, round trips of strftime's output, and a fuzz run over
 * random input that must never read past the end or crash.
 * vela-test: cflags=-D_FILE_OFFSET_BITS=64 -D_TIME_BITS=64 -fno-builtin
 */
#define _GNU_SOURCE
#include <stdlib.h>
#include <string.h>
#include <time.h>
#include "check.h"

/* As a year, -99 would be 1801, and as an offset it would be 99 seconds west, so a new row must
   not expect -99 as a value that is really stored. */
#define U (-99) /* the marker: the field was left alone */

/* The rows of table() fill this by position, so the order of the members is part of the table's
   format. The units are those of struct tm: months and days of the year count from 0, years from
   1900. */
struct fields {
    int sec, min, hour, mday, mon, year, wday, yday, isdst;
    long gmtoff;
};

/* The memset comes first because it also clears members that get no marker, such as tm_zone.
   Marking before it would wipe the markers. */
static void marked(struct tm *tm)
{
    memset(tm, 0, sizeof *tm);
    tm->tm_sec = tm->tm_min = tm->tm_hour = tm->tm_mday = tm->tm_mon = U;
    tm->tm_year = tm->tm_wday = tm->tm_yday = tm->tm_isdst = U;
    tm->tm_gmtoff = U;
}

static void table(void)
{
    /* A row with tz 0 keeps whatever zone is in force, so the %Z rows that set TZ stand last and
       affect no row before them. */
    static const struct {
        const char *tz, *in, *fmt;
        /* Counts the bytes from the start of the input to the returned pointer. Input left over is
           no failure: "23x" with "%H" gives 2. "245" does fail, because two digits are taken and
           24 is no hour; the parser does not fall back to "2". */
        int used; /* -1: must fail */
        /* Worked values: "2107" with "%C%y" is 21 * 100 + 7 - 1900 = 207, "-44" with "%Y" is -44 -
           1900 = -1944, and "+0530" is 5 * 3600 + 30 * 60 = 19800. */
        struct fields f;
    } cases[] = {
        {0, "12:34", "%H:%M", 5, {U, 34, 12, U, U, U, U, U, U, U}},
        {0, "24", "%H", -1, {U, U, U, U, U, U, U, U, U, U}},
        {0, "245", "%H", -1, {U, U, U, U, U, U, U, U, U, U}},
        {0, "23x", "%H", 2, {U, U, 23, U, U, U, U, U, U, U}},
        {0, ":", "%H", -1, {U, U, U, U, U, U, U, U, U, U}},
        {0, "69", "%y", 2, {U, U, U, U, U, 69, U, U, U, U}},
        {0, "68", "%y", 2, {U, U, U, U, U, 168, U, U, U, U}},
        {0, "00", "%y", 2, {U, U, U, U, U, 100, U, U, U, U}},
        {0, "7", "%y", -1, {U, U, U, U, U, U, U, U, U, U}},
        {0, "1999", "%C%y", 4, {U, U, U, U, U, 99, U, U, U, U}},
        {0, "2107", "%C%y", 4, {U, U, U, U, U, 207, U, U, U, U}},
        {0, "19 2024", "%C %Y", 7, {U, U, U, U, U, 124, U, U, U, U}},
        {0, "2024 19 99", "%Y %C %y", 10, {U, U, U, U, U, 99, U, U, U, U}},
        {0, "-44", "%Y", 3, {U, U, U, U, U, -1944, U, U, U, U}},
        {0, "123456", "%Y", 4, {U, U, U, U, U, 1234 - 1900, U, U, U, U}},
        {0, "123456", "%6Y", 6, {U, U, U, U, U, 123456 - 1900, U, U, U, U}},
        {0, "-0130", "%z", 5, {U, U, U, U, U, U, U, U, U, -5400}},
        {0, "+0530", "%z", 5, {U, U, U, U, U, U, U, U, U, 19800}},
        {0, "+053", "%z", -1, {U, U, U, U, U, U, U, U, U, U}},
        {0, "0530", "%z", -1, {U, U, U, U, U, U, U, U, U, U}},
        {0, "Tuesday,", "%a", 7, {U, U, U, U, U, U, 2, U, U, U}},
        {0, "tue", "%A", 3, {U, U, U, U, U, U, 2, U, U, U}},
        {0, "SUNDAY", "%a", 6, {U, U, U, U, U, U, 0, U, U, U}},
        {0, "Tux", "%a", -1, {U, U, U, U, U, U, U, U, U, U}},
        {0, "MARCH 5", "%b %d", 7, {U, U, U, 5, 2, U, U, U, U, U}},
        {0, "sep", "%B", 3, {U, U, U, U, 8, U, U, U, U, U}},
        {0, "11 PM", "%I %p", 5, {U, U, 23, U, U, U, U, U, U, U}},
        {0, "12 am", "%I %p", 5, {U, U, 0, U, U, U, U, U, U, U}},
        {0, "12 PM", "%I %p", 5, {U, U, 12, U, U, U, U, U, U, U}},
        {0, "13", "%I", -1, {U, U, U, U, U, U, U, U, U, U}},
        {0, "5 xm", "%I %p", -1, {U, U, U, U, U, U, U, U, U, U}},
        {0, "2024-03-05", "%F", 10, {U, U, U, 5, 2, 124, U, U, U, U}},
        {0, "002024-03-05x", "%F", 12, {U, U, U, 5, 2, 124, U, U, U, U}},
        {0, "12345-01-02", "%F", 11, {U, U, U, 2, 0, 12345 - 1900, U, U, U, U}},
        {0, "-500-01-02", "%F", 10, {U, U, U, 2, 0, -2400, U, U, U, U}},
        {0, "2024-03-05", "%7F", -1, {U, U, U, U, U, U, U, U, U, U}},
        {0, "366", "%j", 3, {U, U, U, U, U, U, U, 365, U, U}},
        {0, "367", "%j", -1, {U, U, U, U, U, U, U, U, U, U}},
        {0, "0", "%j", -1, {U, U, U, U, U, U, U, U, U, U}},
        {0, "7", "%u", 1, {U, U, U, U, U, U, 0, U, U, U}},
        {0, "3", "%u", 1, {U, U, U, U, U, U, 3, U, U, U}},
        {0, "8", "%u", -1, {U, U, U, U, U, U, U, U, U, U}},
        {0, "6", "%w", 1, {U, U, U, U, U, U, 6, U, U, U}},
        {0, "53 00 1", "%U %W %V", 7, {U, U, U, U, U, U, U, U, U, U}},
        {0, "0", "%V", -1, {U, U, U, U, U, U, U, U, U, U}},
        {0, "54", "%U", -1, {U, U, U, U, U, U, U, U, U, U}},
        {0, "2020 53 20", "%G %V %g", 10, {U, U, U, U, U, U, U, U, U, U}},
        {0, "60", "%S", 2, {60, U, U, U, U, U, U, U, U, U}},
        {0, "61", "%S", -1, {U, U, U, U, U, U, U, U, U, U}},
        {0, "-1234567890 x", "%s x", 13, {U, U, U, U, U, U, U, U, U, U}},
        {0, "-", "%s", -1, {U, U, U, U, U, U, U, U, U, U}},
        {0, "  5", "%e", 3, {U, U, U, 5, U, U, U, U, U, U}},
        {0, "a%b", "a%%b", 3, {U, U, U, U, U, U, U, U, U, U}},
        {0, "ab", "a%%b", -1, {U, U, U, U, U, U, U, U, U, U}},
        {0, "x", "%Q", -1, {U, U, U, U, U, U, U, U, U, U}},
        {0, "x", "%", -1, {U, U, U, U, U, U, U, U, U, U}},
        {0, "\t \n", "%n%t", 3, {U, U, U, U, U, U, U, U, U, U}},
        {0, "ab", "a  b", 2, {U, U, U, U, U, U, U, U, U, U}},
        {0, "aB", "ab", -1, {U, U, U, U, U, U, U, U, U, U}},
        {0, "Tue Mar  5 00:07:09 2024", "%c", 24, {9, 7, 0, 5, 2, 124, 2, U, U, U}},
        {0, "03/05/24 12:07:09 AM", "%D %r", 20, {9, 7, 0, 5, 2, 124, U, U, U, U}},
        {0, "03/05/24 23:59", "%x %R", 14, {U, 59, 23, 5, 2, 124, U, U, U, U}},
        {0, "01:02:03", "%X", 8, {3, 2, 1, U, U, U, U, U, U, U}},
        {0, "2024 12 31", "%EY %Om %Od", 10, {U, U, U, 31, 11, 124, U, U, U, U}},
        {"UTC0", "UTC", "%Z", 3, {U, U, U, U, U, U, U, U, 0, U}},
        {"EST5EDT", "EDT+", "%Z", 3, {U, U, U, U, U, U, U, U, 1, U}},
        {"EST5EDT", "EST", "%Z", 3, {U, U, U, U, U, U, U, U, 0, U}},
        {"EST5EDT", "ABC1", "%Z", 3, {U, U, U, U, U, U, U, U, U, U}},
    };
    for (size_t i = 0; i < sizeof cases / sizeof *cases; i++) {
        CASE_AT(i);
        /* %Z is matched against the zone's own names, so tzset must run before strptime. With
           EST5EDT, "EDT" sets tm_isdst to 1, while the unknown "ABC" is consumed and leaves it
           alone. */
        if (cases[i].tz) {
            setenv("TZ", cases[i].tz, 1);
            tzset();
        }
        struct tm tm;
        /* Marked afresh for each row, or a value stored by the row before could pass for one
           stored by this row. */
        marked(&tm);
        const char *in = cases[i].in;
        char *end = strptime(in, cases[i].fmt, &tm);
        /* Only the null result is compared here. Conversions ahead of the failing one may already
           have stored their fields, so the fields of a -1 row are not looked at. */
        if (cases[i].used < 0) {
            CHECK(end == NULL);
            continue;
        }
        CHECK(end != NULL);
        /* Without a result there is no distance to compute and the fields mean nothing. */
        if (!end)
            continue;
        CHECK_INT(end - in, cases[i].used);
        const struct fields *f = &cases[i].f;
        CHECK_INT(tm.tm_sec, f->sec);
        CHECK_INT(tm.tm_min, f->min);
        CHECK_INT(tm.tm_hour, f->hour);
        CHECK_INT(tm.tm_mday, f->mday);
        CHECK_INT(tm.tm_mon, f->mon);
        CHECK_INT(tm.tm_year, f->year);
        CHECK_INT(tm.tm_wday, f->wday);
        CHECK_INT(tm.tm_yday, f->yday);
        CHECK_INT(tm.tm_isdst, f->isdst);
        CHECK_INT(tm.tm_gmtoff, f->gmtoff);
    }
    CASE_AT(-1);
}

/* What strftime writes, strptime reads back to the same fields. */
static void round_trips(void)
{
    /* The checks below pick formats by index, so moving or inserting one means changing them too.
       In the last format, the week numbers, %G, %g and %s are parsed but store nothing, and so
       must not disturb what %x and %w stored. */
    static const char *const formats[] = {
        "%Y-%m-%d %H:%M:%S %a %j",
        "%c",
        "%F %T %z",
        "%D %r %A %B",
        "%C%y %e %b %I %p %M %S %u",
        "%x %X %w %U %W %V %G %g %s",
    };
    unsigned x = 2024;
    for (int i = 0; i < 3000; i++) {
        /* The fixed seed and wrapping unsigned arithmetic give the same instants on every run. */
        x = x * 1103515245u + 12345u;
        /* The first term spans 1970 to the end of 2099. When x divides by 3, 70 years are taken
           off, which reaches back to 1900 and needs a signed time_t wider than 32 bits. */
        time_t t = (time_t)(x % 4102444800u) - (time_t)(x % 3 == 0 ? 2208988800u : 0);
        struct tm want, got;
        gmtime_r(&t, &want);
        for (size_t f = 0; f < sizeof formats / sizeof *formats; f++) {
            /* With fewer than ten formats, the number splits back into its parts: case 1234 is
               instant 123 with format 4. */
            CASE_AT(i * 10 + (long)f);
            char text[200];
            CHECK(strftime(text, sizeof text, formats[f], &want) > 0);
            memset(&got, 0, sizeof got);
            char *end = strptime(text, formats[f], &got);
            CHECK(end != NULL && *end == 0);
            /* The year may come back in another century: 1950 has tm_year 50, is written "50" and
               reads as 150, that is 2050. tm_year is never negative in this range, so neither is
               the remainder. */
            if (f == 3 || f == 5) {
                /* %D and %x carry two digits of the year */
                int yy = want.tm_year % 100;
                CHECK_INT(got.tm_year, yy <= 68 ? yy + 100 : yy);
            } else {
                CHECK_INT(got.tm_year, want.tm_year);
            }
            CHECK_INT(got.tm_mon, want.tm_mon);
            CHECK_INT(got.tm_mday, want.tm_mday);
            if (f != 0 && f != 2 && f != 4)
                CHECK_INT(got.tm_wday, want.tm_wday);
            if (f != 4 && f != 5) {
                CHECK_INT(got.tm_hour, want.tm_hour);
                CHECK_INT(got.tm_min, want.tm_min);
            }
            if (f == 4)
                CHECK_INT(got.tm_hour, want.tm_hour);
            if (f == 0)
                CHECK_INT(got.tm_yday, want.tm_yday);
            /* Stops at the first trouble instead of repeating it over up to 18000 combinations. */
            if (check_failures)
                return;
        }
    }
    CASE_AT(-1);
}

/* Random input against formats of every conversion: the result is null
 * or within the input. */
static void fuzz(void)
{
    /* E, O, + and the digits are included so that modifiers, flags and widths turn up between a
       percent sign and its letter. */
    static const char letters[] = "aAbBcCdDeFgGhHIjmMnprRsStTuUVwWxXyYzZ%EO+0123456789 -:/";
    static const char alphabet[] = "0123456789 +-:/%abcdefghijklmnopqrstuvwxyzAMPMSTUTC\t";
    unsigned x = 77;
    for (int i = 0; i < 20000; i++) {
        char fmt[24], in[40];
        size_t nf = 0, ni;
        x = x * 1103515245u + 12345u;
        int nconv = 1 + (int)(x >> 28);
        /* A round adds at most two characters. It starts with nf at 20 or less, so nf ends at 22
           or less and the terminator fits in 24 bytes. */
        for (int k = 0; k < nconv && nf + 3 < sizeof fmt; k++) {
            x = x * 1103515245u + 12345u;
            /* About one round in five adds a bare character, to be matched as literal text or to
               extend a conversion begun before it. */
            if ((x >> 24) % 5)
                fmt[nf++] = '%';
            fmt[nf++] = letters[(x >> 8) % (sizeof letters - 1)];
        }
        fmt[nf] = 0;
        x = x * 1103515245u + 12345u;
        /* The length is 0 to 39, so empty input occurs and the terminator still fits. */
        ni = (x >> 20) % (sizeof in);
        for (size_t k = 0; k < ni; k++) {
            x = x * 1103515245u + 12345u;
            /* The - 1 keeps the alphabet's own terminator out, so the string is exactly ni bytes
               long. */
            in[k] = alphabet[(x >> 12) % (sizeof alphabet - 1)];
        }
        in[ni] = 0;
        struct tm tm;
        memset(&tm, 0, sizeof tm);
        const char *end = strptime(in, fmt, &tm);
        /* in + ni is allowed: it points at the terminator and means that all input was consumed. */
        if (end && (end < in || end > in + ni)) {
            CASE_AT(i);
            CHECK(!"strptime's result lies outside the input");
            return;
        }
    }
}

int main(void)
{
    /* The table leaves TZ at EST5EDT. The round trips take their fields from gmtime_r, so these
       are UTC all the same. */
    table();
    round_trips();
    fuzz();
    return check_done();
}
