// Calendar arithmetic.  Dates are counted in days from 2000-03-01, the day
// after a 29 February that opens a 400-year cycle: with March as the first
// month the leap day falls at the end of each year, so the cycle lengths
// (146097, 36524, 1461, 365 days) divide a day count without corrections.
#include "timekeeping/calendar.h"

namespace vela {

namespace {

constexpr long long kDaysPer400Years = 146097;
constexpr long kDaysPer100Years = 36524;
constexpr long kDaysPer4Years = 1461;
constexpr long kDaysPerYear = 365;
// 2000-03-01 00:00 UTC, a Wednesday.
constexpr long long kCycleEpoch = 951868800;
constexpr int kCycleEpochWeekday = 3;

// Month lengths from March to February.
constexpr unsigned char kMarchMonths[12] = {31, 30, 31, 30, 31, 31, 30, 31, 30, 31, 31, 29};

constexpr int kCumulativeDays[12] = {0, 31, 59, 90, 120, 151, 181, 212, 243, 273, 304, 334};

// Floor division and its non-negative remainder.
inline long long floor_div(long long a, long long b, long long *rem)
{
    long long q = a / b, r = a % b;
    if (r < 0) {
        r += b;
        q--;
    }
    *rem = r;
    return q;
}

} // namespace

const char utc_zone_name[4] = "UTC";

long long year_start(long long year, bool *leap)
{
    long long y = year + 1900;
    bool l = (y % 4 == 0 && y % 100 != 0) || y % 400 == 0;
    if (leap)
        *leap = l;
    // Leap days in the years 1..y-1, less those in 1..1969 (477).
    long long p = y - 1, r;
    long long leaps = floor_div(p, 4, &r) - floor_div(p, 100, &r) + floor_div(p, 400, &r) - 477;
    return (y - 1970) * (kDaysPerYear * kSecondsPerDay) + leaps * kSecondsPerDay;
}

long month_offset(int month, bool leap)
{
    return (kCumulativeDays[month] + (leap && month > 1)) * kSecondsPerDay;
}

int month_length(int month, bool leap)
{
    // Bit m set: month m (0-11) has 31 days.
    constexpr unsigned kLongMonths = 0xad5;
    if (month == 1)
        return 28 + leap;
    return 30 + ((kLongMonths >> month) & 1);
}

long long tm_to_seconds(const struct tm *tm)
{
    long long year = tm->tm_year;
    int mon = tm->tm_mon;
    if ((unsigned)mon >= 12) {
        year += mon / 12;
        mon %= 12;
        if (mon < 0) {
            mon += 12;
            year--;
        }
    }
    bool leap;
    long long t = year_start(year, &leap) + month_offset(mon, leap);
    t += (long long)kSecondsPerDay * (tm->tm_mday - 1LL);
    t += (long long)kSecondsPerHour * tm->tm_hour;
    t += 60LL * tm->tm_min;
    t += tm->tm_sec;
    return t;
}

bool seconds_to_tm(long long t, struct tm *tm)
{
    if (t < kBrokenDownMin || t > kBrokenDownMax)
        return false;
    long long secs;
    long long days = floor_div(t - kCycleEpoch, kSecondsPerDay, &secs);
    long long wday;
    floor_div(days + kCycleEpochWeekday, 7, &wday);

    long long rem;
    long long cycles = floor_div(days, kDaysPer400Years, &rem);
    long d = (long)rem;
    long centuries = d / kDaysPer100Years;
    if (centuries == 4)   // the last day of a cycle is a 29 February
        centuries = 3;
    d -= centuries * kDaysPer100Years;
    long quads = d / kDaysPer4Years;
    if (quads == 25)
        quads = 24;
    d -= quads * kDaysPer4Years;
    long years = d / kDaysPerYear;
    if (years == 4)
        years = 3;
    d -= years * kDaysPerYear;

    bool leap = !years && (quads || !centuries);
    long yday = d + 59 + leap;
    if (yday >= kDaysPerYear + leap)
        yday -= kDaysPerYear + leap;

    long long y = years + 4 * quads + 100 * centuries + 400 * cycles;
    int month = 0;
    while (d >= kMarchMonths[month])
        d -= kMarchMonths[month++];
    if (month >= 10) {
        month -= 12;
        y++;
    }
    // y counts from 2000.
    if (y + 100 > 2147483647LL || y + 100 < -2147483647LL - 1)
        return false;
    tm->tm_year = (int)(y + 100);
    tm->tm_mon = month + 2;
    tm->tm_mday = (int)d + 1;
    tm->tm_wday = (int)wday;
    tm->tm_yday = (int)yday;
    tm->tm_hour = (int)(secs / kSecondsPerHour);
    tm->tm_min = (int)(secs / 60 % 60);
    tm->tm_sec = (int)(secs % 60);
    return true;
}

} // namespace vela
