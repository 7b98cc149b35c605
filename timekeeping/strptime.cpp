// strptime: text back into the fields of a struct tm that the format
// names; the other fields are left as they are.
#include "text/locale.h"
#include "timekeeping/format.h"

namespace vela {

namespace {

bool is_space(char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }
bool is_digit(char c) { return c >= '0' && c <= '9'; }
char fold(char c) { return c >= 'A' && c <= 'Z' ? (char)(c + ('a' - 'A')) : c; }

const char *skip_space(const char *s)
{
    while (is_space(*s))
        s++;
    return s;
}

// Years given in two parts: %C and %y after the last %Y decide tm_year at
// the end.
struct YearParts {
    bool pending = false;      // a %C or %y came after the last %Y
    bool have_century = false;
    int century = 0;
    int two_digit = 0;
};

// The length of `name` when the input starts with it, ignoring ASCII case;
// 0 otherwise.
size_t starts_with(const char *s, const char *name)
{
    // The input's terminator differs from every character of name, so the scan cannot run past the
    // end; an empty name gives 0 and so counts as no match.
    size_t i = 0;
    for (; name[i]; i++)
        if (fold(s[i]) != fold(name[i]))
            return 0;
    return i;
}

// A number of `min`..`min + range - 1`: digits are read while the place
// value stays within min + range, so "245" for an hour reads "24" (and
// fails).  Leading white space is skipped, as strftime's space-padded
// fields put it there.
const char *range_number(const char *s, int min, int range, int *out)
{
    s = skip_space(s);
    if (!is_digit(*s))
        return nullptr;
    unsigned v = 0;
    // For an hour min + range is 24, so places 1 and 10 are read and 100 stops the loop; for a day
    // of the year it is 367, which allows three digits.
    for (int place = 1; place <= min + range && is_digit(*s); place *= 10)
        v = v * 10 + (unsigned)(*s++ - '0');
    // One unsigned test covers both ends: 0 with min 1 wraps to a huge value and is refused like a
    // number too large.
    if (v - (unsigned)min >= (unsigned)range)
        return nullptr;
    *out = (int)v;
    return s;
}

// An optionally signed number of 1 to `width` digits (exactly `width`
// when `exact`).
const char *signed_number(const char *s, int width, bool exact, long long *out)
{
    s = skip_space(s);
    bool neg = *s == '-';
    if (*s == '+' || *s == '-')
        s++;
    long long v = 0;
    int n = 0;
    for (; n < width && is_digit(*s); n++)
        v = v * 10 + (*s++ - '0');
    if (n == 0 || (exact && n < width))
        return nullptr;
    *out = neg ? -v : v;
    return s;
}

// A name from the locale: the full forms first, then the abbreviated.
const char *name(const char *s, int full, int abbreviated, int count, const LocaleRecord *loc,
                 int *out)
{
    // Full names must be tried first: the abbreviation Mon would match the start of Monday and
    // leave "day" unread.
    const int sets[2] = {full, abbreviated};
    for (int set : sets)
        for (int i = 0; i < count; i++)
            if (size_t n = starts_with(s, time_item(set + i, loc))) {
                *out = i;
                return s + n;
            }
    return nullptr;
}

// Widths past this are treated as unlimited: every field is shorter.
constexpr long kWidthMax = 1L << 20;
// Room for a sign, 12 year digits, two hyphens and two digits each for month and day: 1 + 12 + 2 +
// 4.
constexpr size_t kDateTextMax = 19;

// Walks format and input together and returns the first unread input character, or null on a
// mismatch. Fields go into tm as they are read, so a later mismatch leaves the earlier ones
// changed. Composites call back in with the same tm and y, so a %y inside %D counts like one
// written in the outer format.
const char *parse(const char *s, const char *f, struct tm *tm, YearParts *y,
                  const LocaleRecord *loc, int depth = 0)
{
    if (depth > kCompositeDepthMax)
        return nullptr;
    for (; *f; f++) {
        if (is_space(*f)) {
            s = skip_space(s);
            continue;
        }
        if (*f != '%') {
            // At the end of the input *s is 0, which cannot equal *f here, so s stays within the
            // string.
            if (*s != *f)
                return nullptr;
            s++;
            continue;
        }
        f++;
        if (*f == '+')
            f++;
        // -1 stands for no width given. Only %C, %F, %G and %Y use the width; the other
        // conversions accept and ignore it.
        long w = -1;
        if (is_digit(*f)) {
            w = 0;
            for (; is_digit(*f); f++)
                w = w >= kWidthMax ? kWidthMax : w * 10 + (*f - '0');
        }
        if (*f == 'E' || *f == 'O')
            f++;
        int v;
        long long big;
        switch (*f) {
        case 'd':
        case 'e':
            if (!(s = range_number(s, 1, 31, &tm->tm_mday)))
                return nullptr;
            break;
        case 'H':
            if (!(s = range_number(s, 0, 24, &tm->tm_hour)))
                return nullptr;
            break;
        case 'I':
            if (!(s = range_number(s, 1, 12, &tm->tm_hour)))
                return nullptr;
            break;
        case 'j':
            if (!(s = range_number(s, 1, 366, &v)))
                return nullptr;
            tm->tm_yday = v - 1;
            break;
        case 'm':
            if (!(s = range_number(s, 1, 12, &v)))
                return nullptr;
            tm->tm_mon = v - 1;
            break;
        case 'M':
            if (!(s = range_number(s, 0, 60, &tm->tm_min)))
                return nullptr;
            break;
        case 'S':
            if (!(s = range_number(s, 0, 61, &tm->tm_sec)))
                return nullptr;
            break;
        case 'u':
            // 1-7 with Monday first: Sunday's 7 is tm_wday 0.
            if (!(s = range_number(s, 1, 7, &v)))
                return nullptr;
            tm->tm_wday = v % 7;
            break;
        case 'w':
            if (!(s = range_number(s, 0, 7, &tm->tm_wday)))
                return nullptr;
            break;
        // Checked for range and consumed, but no field of tm is set from it; %V, %g and %G
        // likewise store nothing.
        case 'U':
        case 'W':
            if (!(s = range_number(s, 0, 54, &v)))
                return nullptr;
            break;
        case 'V':
            if (!(s = range_number(s, 1, 53, &v)))
                return nullptr;
            break;
        case 'C':
            // Kept aside until the whole format is read, because the year it gives depends on
            // whether there is a %y too.
            if (!(s = signed_number(s, w < 0 ? 2 : (int)w, false, &big)))
                return nullptr;
            y->century = (int)big;
            y->have_century = true;
            y->pending = true;
            break;
        case 'y':
            if (!(s = signed_number(s, 2, true, &big)))
                return nullptr;
            y->two_digit = (int)big;
            y->pending = true;
            break;
        case 'Y':
            // Four digits unless a width is given, so %Y%m%d can split 20240102. tm_year is set at
            // once, and clearing pending keeps a %C or %y read earlier from replacing it at the
            // end, unless another one follows.
            if (!(s = signed_number(s, w < 0 ? 4 : (int)w, false, &big)))
                return nullptr;
            big -= 1900;
            if (big < -2147483647 - 1 || big > 2147483647)
                return nullptr;
            tm->tm_year = (int)big;
            y->pending = false;
            break;
        case 'g':
        case 'G':
            if (!(s = signed_number(s, *f == 'g' ? 2 : w < 0 ? 4 : (int)w, false, &big)))
                return nullptr;
            break;
        case 'a':
        case 'A':
            if (!(s = name(s, kDay, kAbDay, 7, loc, &tm->tm_wday)))
                return nullptr;
            break;
        case 'b':
        case 'B':
        case 'h':
            if (!(s = name(s, kMon, kAbMon, 12, loc, &tm->tm_mon)))
                return nullptr;
            break;
        // Works on the tm_hour already stored, so %I, which stores 1 to 12 as read, has to come
        // before %p: 12 AM gives 0, 12 PM gives 12 and 5 PM gives 17. If the locale has both
        // strings empty, the conversion fails.
        case 'p': {
            const char *am = time_item(kAmStr, loc), *pm = time_item(kPmStr, loc);
            size_t n = 0;
            if (*am && (n = starts_with(s, am)))
                tm->tm_hour %= 12;
            else if (*pm && (n = starts_with(s, pm)))
                tm->tm_hour = tm->tm_hour % 12 + 12;
            else
                return nullptr;
            s += n;
            break;
        }
        case 'c':
            s = parse(s, time_item(kDateTimeFmt, loc), tm, y, loc, depth + 1);
            break;
        case 'D':
            s = parse(s, "%m/%d/%y", tm, y, loc, depth + 1);
            break;
        case 'r':
            s = parse(s, time_item(kTimeFmtAmPm, loc), tm, y, loc, depth + 1);
            break;
        case 'R':
            s = parse(s, "%H:%M", tm, y, loc, depth + 1);
            break;
        case 'T':
            s = parse(s, "%H:%M:%S", tm, y, loc, depth + 1);
            break;
        case 'x':
            s = parse(s, time_item(kDateFmt, loc), tm, y, loc, depth + 1);
            break;
        case 'X':
            s = parse(s, time_item(kTimeFmt, loc), tm, y, loc, depth + 1);
            break;
        case 'F': {
            // A year of up to 12 digits, then month and day, from at most
            // w characters of the input.
            char text[kDateTextMax + 1];
            size_t n = 0, limit = w < 0 || (size_t)w > kDateTextMax ? kDateTextMax : (size_t)w;
            const char *from = s;
            if ((*from == '+' || *from == '-') && n < limit)
                text[n++] = *from++;
            // Leading zeros are dropped without using up the limit, but a zero with no digit after
            // it stays: 0002024-01-02 skips 3 and leaves 2024-01-02.
            while (*from == '0' && is_digit(from[1]))
                from++;
            size_t skipped = (size_t)(from - s) - n;
            while (n < limit && *from)
                text[n++] = *from++;
            text[n] = 0;
            YearParts inner;
            const char *end = parse(text, "%12Y-%m-%d", tm, &inner, loc, depth + 1);
            if (!end)
                return nullptr;
            // Maps the end in the copy back to the input: with 3 zeros skipped and 10 characters
            // read, s moves on by 13.
            s += skipped + (size_t)(end - text);
            // An earlier %C or %y would otherwise overwrite the year just read.
            y->pending = false;
            break;
        }
        case 'n':
        case 't':
            s = skip_space(s);
            break;
        case '%':
            if (*s != '%')
                return nullptr;
            s++;
            break;
        case 's':
            if (*s == '-')
                s++;
            if (!is_digit(*s))
                return nullptr;
            while (is_digit(*s))
                s++;
            break;
        case 'z': {
            if (*s != '+' && *s != '-')
                return nullptr;
            bool neg = *s++ == '-';
            // Stops at the first character that is not a digit, so a short input is not read past
            // its terminator.
            for (int i = 0; i < 4; i++)
                if (!is_digit(s[i]))
                    return nullptr;
            // -0530 gives 5 * 3600 + 30 * 60 = 19800, stored as -19800. Only tm_gmtoff changes;
            // the time fields are not shifted.
            long off = ((s[0] - '0') * 10 + (s[1] - '0')) * 3600L +
                       ((s[2] - '0') * 10 + (s[3] - '0')) * 60L;
            tm->tm_gmtoff = neg ? -off : off;
            s += 4;
            break;
        }
        case 'Z': {
            // tzset fills tzname from the current zone setting, so it must run before the names
            // are compared.
            tzset();
            size_t n = 0;
            if (*tzname[0] && (n = starts_with(s, tzname[0]))) {
                tm->tm_isdst = 0;
                s += n;
            } else if (*tzname[1] && (n = starts_with(s, tzname[1]))) {
                tm->tm_isdst = 1;
                s += n;
            } else {
                while ((*s >= 'a' && *s <= 'z') || (*s >= 'A' && *s <= 'Z'))
                    s++;
            }
            break;
        }
        default:
            return nullptr;
        }
        if (!s)
            return nullptr;
    }
    return s;
}

} // namespace

} // namespace vela

using namespace vela;

VELA_EXPORT char *strptime(const char *__restrict s, const char *__restrict fmt,
                           struct tm *__restrict tm)
{
    YearParts y;
    const char *end = parse(s, fmt, tm, &y, self()->locale);
    if (!end)
        return nullptr;
    // %C 20 with %y 24 gives 24 + 2000 - 1900 = 124, and %C 20 alone gives 100. Without a century,
    // 0 to 68 mean 2000 to 2068 and 69 to 99 mean 1969 to 1999.
    if (y.pending) {
        int year = y.two_digit;
        if (y.have_century)
            year += y.century * 100 - 1900;
        else if (year <= 68)
            year += 100;
        tm->tm_year = year;
    }
    return (char *)end;
}
