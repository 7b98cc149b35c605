// The single-conversion formatter behind strftime and wcsftime, and the
// LC_TIME strings it reads.
#include "text/locale.h"
#include "timekeeping/calendar.h"
#include "timekeeping/format.h"
#include "timekeeping/zone.h"

namespace vela {

namespace {

// The C locale's full names and composite formats; the abbreviated names
// are the ones asctime shares.
constexpr const char *kFullDays[7] = {"Sunday", "Monday", "Tuesday", "Wednesday",
                                      "Thursday", "Friday", "Saturday"};
constexpr const char *kFullMonths[12] = {"January", "February", "March", "April",
                                         "May", "June", "July", "August",
                                         "September", "October", "November", "December"};
constexpr const char *kCFormats[6] = {"AM", "PM", "%a %b %e %H:%M:%S %Y", "%m/%d/%y",
                                      "%H:%M:%S", "%I:%M:%S %p"};

constexpr int kLcTime = 2;
// The category sits above the low 16 bits and the item number within them, so item 26 is asked for
// as 0x2001a.
constexpr int kLangInfoTime = kLcTime << 16;

bool gregorian_leap(long long year)
{
    return year % 4 == 0 && (year % 100 != 0 || year % 400 == 0);
}

// a mod 7 in 0..6 for any sign of a.
int mod7(long long a)
{
    int r = (int)(a % 7);
    return r < 0 ? r + 7 : r;
}

// `v` in decimal at the end of a 24-byte area ending at `end`; returns the
// first character.
char *decimal(char *end, long long v)
{
    // Negated as unsigned, because the lowest 64-bit value has no positive counterpart.
    unsigned long long u = v < 0 ? -(unsigned long long)v : (unsigned long long)v;
    // 64-bit division is a library call on this processor: only the
    // rare values past 32 bits take it.
    while (u > 0xffffffffu) {
        *--end = (char)('0' + u % 10);
        u /= 10;
    }
    unsigned small = (unsigned)u;
    do {
        *--end = (char)('0' + small % 10);
    } while (small /= 10);
    if (v < 0)
        *--end = '-';
    return end;
}

// A number as "%0*lld", "%*lld" or "%lld" would print it.
const char *number(char (&scratch)[kPieceMax], long long v, int width, Pad pad, Pad fallback,
                   size_t *len)
{
    if (pad == kPadDefault)
        pad = fallback;
    // Shortcut for two-digit fields; the unsigned comparison sends negative values to the general
    // path.
    if (width == 2 && pad == kPadZero && (unsigned long long)v < 100) {
        scratch[0] = (char)('0' + (unsigned)v / 10);
        scratch[1] = (char)('0' + (unsigned)v % 10);
        *len = 2;
        return scratch;
    }
    char digits[24];
    char *end = digits + sizeof digits;
    char *p = decimal(end, v);
    int n = (int)(end - p);
    char *out = scratch;
    if (pad != kPadNone && n < width) {
        int fill = width - n;
        if (pad == kPadZero) {
            // Zeros go between the sign and the digits: -5 in width 4 has fill 2 and becomes -005,
            // while space padding stays before the sign.
            if (*p == '-') {
                *out++ = *p++;
                n--;
            }
            __builtin_memset(out, '0', fill);
        } else {
            __builtin_memset(out, ' ', fill);
        }
        out += fill;
    }
    __builtin_memcpy(out, p, n);
    out += n;
    *len = (size_t)(out - scratch);
    return scratch;
}

const char *text(const char *s, size_t *len)
{
    *len = __builtin_strlen(s);
    return s;
}

// Expands fmt through format_time, which calls time_piece again one level deeper. At the depth
// limit the length is 0 with a non-null pointer, so the outer format_time adds nothing and goes
// on; a nested text that does not fit scratch or holds an unknown letter also has length 0.
const char *composite(char (&scratch)[kPieceMax], const char *fmt, const struct tm *tm,
                      const LocaleRecord *loc, size_t *len, int depth)
{
    *len = depth < kCompositeDepthMax ? format_time(scratch, sizeof scratch, fmt, tm, loc, depth + 1)
                                      : 0;
    return scratch;
}

} // namespace

const char *time_item(int item, const LocaleRecord *loc)
{
    // The tests rely on their order and on the items being numbered in consecutive runs: item 28
    // gets past the first three and gives kFullMonths[2], March.
    if (!locale_map(loc, kLcTime)) {
        if (item < kDay)
            return c_abbreviated_days[item];
        if (item < kAbMon)
            return kFullDays[item - kDay];
        if (item < kMon)
            return c_abbreviated_months[item - kAbMon];
        if (item < kAmStr)
            return kFullMonths[item - kMon];
        return kCFormats[item - kAmStr];
    }
    return langinfo(kLangInfoTime | item, loc);
}

int iso_week(const struct tm *tm, long long *year)
{
    long long wday = tm->tm_wday, yday = tm->tm_yday;
    long long y = 1900LL + tm->tm_year;
    // The number of Mondays up to this day, as for %W; mod7(wday + 6) is the days since Monday.
    int week = (int)((yday + 7 - mod7(wday + 6)) / 7);
    // 1 January a Tuesday to Thursday: the days before the first Monday
    // belong to week 1.
    if (mod7(wday + 371 - yday - 2) <= 2)
        week++;
    // Days before week 1 belong to the last week of the previous year, which is 53 when that year
    // ended on a Thursday, or on a Friday in a leap year. For Friday 1 January 2021, dec31 is (5 +
    // 7 - 0 - 1) mod 7 = 4, so the week is 53 and y becomes 2020 below.
    if (week == 0) {
        int dec31 = mod7(wday + 7 - yday - 1);   // of the year before
        week = dec31 == 4 || (dec31 == 5 && gregorian_leap(y - 1)) ? 53 : 52;
    } else if (week == 53) {
        // wday - yday is the weekday of 1 January modulo 7; 371 is 53 whole weeks and keeps the
        // sum positive. A year has a week 53 only when it starts on a Thursday, or on a Wednesday
        // in a leap year; otherwise these days open week 1 of the next year.
        int jan1 = mod7(wday + 371 - yday);
        if (jan1 != 4 && (jan1 != 3 || !gregorian_leap(y)))
            week = 1;
    }
    // Only 1 to 3 January can fall in the old year's last week, and only the last days of December
    // in the next year's week 1.
    if (yday < 3 && week != 1)
        y--;
    else if (yday > 360 && week == 1)
        y++;
    *year = y;
    return week;
}

// Numbers and composites are written to scratch; names and fixed characters stay in their own
// storage. Callers must go by *len, as numbers get no terminator.
const char *time_piece(int letter, const struct tm *tm, const LocaleRecord *loc, Pad pad,
                       char (&scratch)[kPieceMax], size_t *len, int depth)
{
    long long year = 1900LL + tm->tm_year;
    switch (letter) {
    case 'a':
    case 'A':
        // The unsigned test also catches negative values; a day out of range prints as a hyphen
        // instead of indexing past the names.
        if ((unsigned)tm->tm_wday > 6)
            return text("-", len);
        return text(time_item((letter == 'a' ? kAbDay : kDay) + tm->tm_wday, loc), len);
    case 'b':
    case 'h':
    case 'B':
        if ((unsigned)tm->tm_mon > 11)
            return text("-", len);
        return text(time_item((letter == 'B' ? kMon : kAbMon) + tm->tm_mon, loc), len);
    case 'c':
        return composite(scratch, time_item(kDateTimeFmt, loc), tm, loc, len, depth);
    case 'C':
        return number(scratch, year / 100, 2, pad, kPadZero, len);
    case 'd':
        return number(scratch, tm->tm_mday, 2, pad, kPadZero, len);
    case 'e':
        return number(scratch, tm->tm_mday, 2, pad, kPadSpace, len);
    case 'D':
        return composite(scratch, "%m/%d/%y", tm, loc, len, depth);
    case 'F':
        return composite(scratch, "%Y-%m-%d", tm, loc, len, depth);
    case 'g':
    case 'G': {
        long long y;
        iso_week(tm, &y);
        if (letter == 'G')
            return number(scratch, y, 4, pad, kPadZero, len);
        // The remainder takes the sign of the year, which the two-digit form drops: -5 gives 05.
        y %= 100;
        return number(scratch, y < 0 ? -y : y, 2, pad, kPadZero, len);
    }
    case 'H':
        return number(scratch, tm->tm_hour, 2, pad, kPadZero, len);
    case 'I': {
        int h = tm->tm_hour;
        h = h == 0 ? 12 : h > 12 ? h - 12 : h;
        return number(scratch, h, 2, pad, kPadZero, len);
    }
    case 'j':
        return number(scratch, tm->tm_yday + 1LL, 3, pad, kPadZero, len);
    case 'm':
        return number(scratch, tm->tm_mon + 1LL, 2, pad, kPadZero, len);
    case 'M':
        return number(scratch, tm->tm_min, 2, pad, kPadZero, len);
    case 'n':
        return text("\n", len);
    case 't':
        return text("\t", len);
    case 'p':
        return text(time_item(tm->tm_hour >= 12 ? kPmStr : kAmStr, loc), len);
    case 'r':
        return composite(scratch, time_item(kTimeFmtAmPm, loc), tm, loc, len, depth);
    case 'R':
        return composite(scratch, "%H:%M", tm, loc, len, depth);
    case 's':
        // tm_to_seconds reads the fields as UTC, so taking off the zone's offset gives the real
        // instant: 01:00 on 1 January 1970 at offset 3600 gives 0.
        return number(scratch, tm_to_seconds(tm) - tm->tm_gmtoff, 1, pad, kPadZero, len);
    case 'S':
        return number(scratch, tm->tm_sec, 2, pad, kPadZero, len);
    case 'T':
        return composite(scratch, "%H:%M:%S", tm, loc, len, depth);
    case 'u':
        return number(scratch, tm->tm_wday == 0 ? 7 : tm->tm_wday, 1, pad, kPadZero, len);
    case 'U':
        // The count of Sundays so far: 1 January gives 7 / 7 = 1 on a Sunday and 6 / 7 = 0 on a
        // Monday. %W does the same with Mondays.
        return number(scratch, (tm->tm_yday + 7LL - tm->tm_wday) / 7, 2, pad, kPadZero, len);
    case 'V': {
        long long y;
        return number(scratch, iso_week(tm, &y), 2, pad, kPadZero, len);
    }
    case 'w':
        return number(scratch, tm->tm_wday, 1, pad, kPadZero, len);
    case 'W':
        return number(scratch, (tm->tm_yday + 7LL - mod7(tm->tm_wday + 6LL)) / 7, 2, pad,
                      kPadZero, len);
    case 'x':
        return composite(scratch, time_item(kDateFmt, loc), tm, loc, len, depth);
    case 'X':
        return composite(scratch, time_item(kTimeFmt, loc), tm, loc, len, depth);
    case 'y': {
        long long y = year % 100;
        return number(scratch, y < 0 ? -y : y, 2, pad, kPadZero, len);
    }
    case 'Y':
        // Five digits or more get a plus and no padding; when a width is given, format_time strips
        // this plus and decides anew.
        if (year >= 10000) {
            scratch[0] = '+';
            char digits[24], *end = digits + sizeof digits, *p = decimal(end, year);
            __builtin_memcpy(scratch + 1, p, end - p);
            *len = 1 + (size_t)(end - p);
            return scratch;
        }
        return number(scratch, year, 4, pad, kPadZero, len);
    case 'z': {
        // A negative tm_isdst means the zone is not known, so the text is empty, which is not a
        // failure.
        if (tm->tm_isdst < 0) {
            *len = 0;
            return scratch;
        }
        // Whole minutes of the offset as hhmm, truncated toward zero.
        long off = tm->tm_gmtoff;
        // Quotient and remainder share the sign, so -19800 gives -500 - 30 = -530, printed as
        // -0530.
        long hhmm = off / 3600 * 100 + off % 3600 / 60;
        char digits[24], *end = digits + sizeof digits;
        char *p = decimal(end, hhmm < 0 ? -(long long)hhmm : hhmm);
        while (end - p < 4)
            *--p = '0';
        *--p = hhmm < 0 ? '-' : '+';
        *len = (size_t)(end - p);
        __builtin_memcpy(scratch, p, *len);
        return scratch;
    }
    case 'Z':
        if (tm->tm_isdst < 0) {
            *len = 0;
            return scratch;
        }
        return text(zone_name_check(tm->tm_zone), len);
    case '%':
        return text("%", len);
    default:
        return nullptr;
    }
}

} // namespace vela
