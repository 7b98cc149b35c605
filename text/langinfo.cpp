// nl_langinfo: a few constant strings per category, the time and message
// ones translated through the locale's catalogue.

#include "text/locale.h"
#include "runtime/strerror.h"
#include <langinfo.h>

namespace vela {
namespace {

// Splits an item into a category, its upper 16 bits, and an index, its lower 16, and picks the
// string for that pair. Time and message strings are found by walking a NUL-separated list, then
// looked up in the locale's map for that category. An item with no string gives an empty one, not
// null.
constexpr int kLcNumeric = 1, kLcTime = 2, kLcMonetary = 4;
constexpr unsigned kNameIndex = 0xffff;
constexpr int kCodeset = 14;

// The LC_TIME items 0-49, NUL-separated.
constexpr char kTimeItems[] =
    "Sun\0Mon\0Tue\0Wed\0Thu\0Fri\0Sat\0"
    "Sunday\0Monday\0Tuesday\0Wednesday\0Thursday\0Friday\0Saturday\0"
    "Jan\0Feb\0Mar\0Apr\0May\0Jun\0Jul\0Aug\0Sep\0Oct\0Nov\0Dec\0"
    "January\0February\0March\0April\0May\0June\0July\0August\0September\0October\0"
    "November\0December\0"
    "AM\0PM\0"
    "%a %b %e %T %Y\0%m/%d/%y\0%H:%M:%S\0%I:%M:%S %p\0"
    "\0\0%m/%d/%y\0" "0123456789\0%a %b %e %T %Y\0%H:%M:%S";
// The empty strings at 44 and 45 count as items, which puts the %m/%d/%y after them at 46.
constexpr int kTimeItemCount = 50;

constexpr char kMessageItems[] = "^[yY]\0^[nN]\0yes\0no";
constexpr int kMessageItemCount = 4;

const char *nth(const char *s, int n)
{
    // Each pass skips one string and its NUL, so nth(kTimeItems, 7) is "Sunday". Nothing stops it
    // at the end of the list, so the index must be checked first.
    while (n--)
        while (*s++) {
        }
    return s;
}

} // namespace

const char *langinfo(nl_item item, const LocaleRecord *loc)
{
    int cat = item >> 16;
    unsigned idx = item & 0xffff;
    // This item falls in category 0, for which the switch below has no strings, so it is tested
    // first.
    if (item == kCodeset)
        return locale_map(loc, kLcCtype) ? "UTF-8" : "ASCII";
    if (cat < 0 || cat >= kCategories)
        return "";
    if (idx == kNameIndex)
        return locale_name(locale_map(loc, cat));
    switch (cat) {
    case kLcNumeric:
        return idx == 0 ? "." : "";
    case kLcTime:
        return (int)idx < kTimeItemCount ? translate_message(nth(kTimeItems, idx), kLcTime, loc) : "";
    case kLcMonetary:
        return "";
    case kLcMessages:
        return (int)idx < kMessageItemCount
                   ? translate_message(nth(kMessageItems, idx), kLcMessages, loc)
                   : "";
    default:
        return "";
    }
}

} // namespace vela

VELA_EXPORT char *nl_langinfo_l(nl_item item, locale_t loc)
{
    return (char *)vela::langinfo(item, (const vela::LocaleRecord *)loc);
}
VELA_ALIAS(nl_langinfo_l, __nl_langinfo_l);

VELA_EXPORT char *nl_langinfo(nl_item item)
{
    return (char *)vela::langinfo(item, vela::self()->locale);
}
