// Time formatting pieces shared by strftime, wcsftime, asctime and
// strptime: the LC_TIME strings of a locale and the single-conversion
// formatter.
#pragma once

#include "runtime/base.h"
#include "threading/descriptor.h"
#include <time.h>

namespace vela __attribute__((visibility("hidden"))) {

// LC_TIME item numbers, as nl_langinfo numbers them within the category.
enum TimeItem : int {
    kAbDay = 0,       // 7 abbreviated day names, Sunday first
    kDay = 7,         // 7 full day names
    kAbMon = 14,      // 12 abbreviated month names
    kMon = 26,        // 12 full month names
    kAmStr = 38,
    kPmStr = 39,
    kDateTimeFmt = 40,
    kDateFmt = 41,
    kTimeFmt = 42,
    kTimeFmtAmPm = 43,
};

// The C locale's abbreviated names: Sunday first, then January first.
extern const char c_abbreviated_days[7][4];
extern const char c_abbreviated_months[12][4];

// LC_TIME item `item` of `loc`: the C locale's text when the locale has
// no LC_TIME data, else what nl_langinfo gives.
const char *time_item(int item, const LocaleRecord *loc);

// Size of the scratch buffer one conversion formats into.
constexpr size_t kPieceMax = 100;

// Padding flags of a conversion: the letter's own, or what the format
// asked for.
enum Pad : char { kPadDefault = 0, kPadNone = '-', kPadSpace = '_', kPadZero = '0' };

// How deep composite conversions (%c, %x, ...) may nest: a locale's
// formats may name composites themselves, and one that names itself must
// not recurse without end.
constexpr int kCompositeDepthMax = 3;

// The text of conversion `letter` for `tm`, in `scratch` or in constant
// storage; *len gets its length.  Null for a letter this library does not
// know.  `depth` counts the composites being expanded around it; past
// kCompositeDepthMax a composite gives no text.
const char *time_piece(int letter, const struct tm *tm, const LocaleRecord *loc, Pad pad,
                       char (&scratch)[kPieceMax], size_t *len, int depth);

// strftime_l with a locale record.
size_t format_time(char *s, size_t n, const char *fmt, const struct tm *tm, const LocaleRecord *loc,
                   int depth = 0);

// ISO 8601 week number (1-53) and week-based year (from 1900, as tm_year).
int iso_week(const struct tm *tm, long long *year);

} // namespace vela
