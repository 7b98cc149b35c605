// Calendar arithmetic on 64-bit seconds since 1970-01-01 00:00 UTC, shared
// by the conversions, the zone rules and (later) time formatting.  The
// proleptic Gregorian calendar throughout; no leap seconds.
#pragma once

#include "runtime/base.h"
#include <time.h>

namespace vela __attribute__((visibility("hidden"))) {

constexpr long kSecondsPerDay = 86400;
constexpr long kSecondsPerHour = 3600;
constexpr long kSecondsPerWeek = 7 * kSecondsPerDay;

// Seconds from the epoch to 1 January 00:00 of `year` (counted from 1900);
// *leap tells whether that year has a 29 February.  Exact for every int.
long long year_start(long long year, bool *leap);

// Seconds from 1 January to the first of `month` (0-11).
long month_offset(int month, bool leap);

// Days in `month` (0-11).
int month_length(int month, bool leap);

// The fields tm_year..tm_sec of `tm` as seconds, with no zone: a month
// outside 0-11 moves whole years; the other fields carry as they fall.
long long tm_to_seconds(const struct tm *tm);

// Fills tm_year through tm_yday and tm_hour/tm_min/tm_sec from `t`.  False
// (nothing stored) when the year would not fit tm_year.
bool seconds_to_tm(long long t, struct tm *tm);

// The range seconds_to_tm may accept before the year check: a year of at
// most 366 days for every int.  localtime rejects instants outside it
// before looking up a zone.
constexpr long long kMaxYearSeconds = 31622400;
constexpr long long kBrokenDownMin = (long long)(-2147483647 - 1) * kMaxYearSeconds;
constexpr long long kBrokenDownMax = 2147483647LL * kMaxYearSeconds;

// The zone name of a UTC time: one object, so that a name check can tell
// it by its address without reading what a caller's pointer points to.
extern const char utc_zone_name[4];

} // namespace vela
