// The time-zone engine: TZ as a POSIX rule string or a zone file name,
// TZif files of versions 1 to 3 with their footer rule, and the exported
// timezone, daylight and tzname.
//
// A zone file is mapped read-only and used in place: the lookups read the
// transition table straight from the mapping.  Everything in the file is
// checked once, when it is loaded (counts against the file's size, type
// indices against the type table, abbreviation indices against the
// abbreviation area, which must end in a terminator), so the lookups need
// no bounds checks of their own.  A file whose 64-bit part is damaged
// falls back to its 32-bit part; a file with no usable part gives UTC.
#include "timekeeping/zone.h"
#include "alloc/private.h"
#include "runtime/env.h"
#include "runtime/kernel/memory.h"
#include "text/locale.h"
#include "threading/descriptor.h"
#include "threading/lock.h"
#include "timekeeping/calendar.h"
#include <time.h>

namespace vela {

namespace {

// A daylight-saving change: 'M' month.week.weekday, 'J' a 1-based day of
// the year that never counts 29 February, 'D' a 0-based day that does.
struct Rule {
    char kind;
    short a, b, c;       // 'M': month 1-12, week 1-5, weekday 0-6; else a = the day
    long time;           // local time of day of the change, seconds
};

constexpr long kDefaultRuleTime = 2 * kSecondsPerHour;
// Where a rule string names a daylight zone but no rules, the United
// States rules apply, as they do in every POSIX system that has to pick.
constexpr Rule kDefaultStart = {'M', 3, 2, 0, kDefaultRuleTime};
constexpr Rule kDefaultEnd = {'M', 11, 1, 0, kDefaultRuleTime};

constexpr size_t kNameMax = 6;              // the most of a name kept, as tzname limits
constexpr size_t kZoneNameMax = 255;        // longest zone name searched for
constexpr size_t kTzValueMax = 4097;        // longer TZ values mean UTC
constexpr size_t kCacheStatic = 32;
constexpr long kMaxOffsetHours = 24;        // of a zone offset
constexpr long kMaxRuleHours = 167;         // of a rule's time of day

constexpr size_t kHeaderSize = 44;
constexpr size_t kCountsAt = 20;
constexpr size_t kTypeSize = 6;
constexpr unsigned kMaxTypes = 256;         // a type index is one byte

constexpr const char *kZoneDirs[] = {"/usr/share/zoneinfo/", "/share/zoneinfo/", "/etc/zoneinfo/"};
constexpr size_t kZoneDirMax = 20;

// One transition table of a TZif file, as checked by parse_block.
struct Block {
    const unsigned char *times;     // timecnt times of time_size bytes
    const unsigned char *indices;   // timecnt type indices
    const unsigned char *types;     // typecnt records of 6 bytes
    const char *abbrs;              // charcnt bytes, the last a terminator
    unsigned timecnt, typecnt, charcnt;
    unsigned time_size;
    size_t end;                     // offset of the byte after the block
};

struct ZoneState {
    char cache_static[kCacheStatic] = {};
    char *cache = cache_static;
    size_t cache_size = kCacheStatic;
    bool cached = false;

    const unsigned char *map = nullptr;
    size_t map_size = 0;
    Block file = {};                // valid while map is set
    bool rules = false;             // a rule string applies (TZ itself or the footer)
    unsigned before_type = 0;       // the type for times before the first transition

    char std_name[kNameMax + 1] = "UTC";
    char dst_name[kNameMax + 1] = "UTC";
    long dst_west = 0;              // daylight offset, seconds west
    Rule start = {}, end = {};
};

constinit ZoneState zone;

inline uint32_t be32(const unsigned char *p)
{
    return (uint32_t)p[0] << 24 | (uint32_t)p[1] << 16 | (uint32_t)p[2] << 8 | p[3];
}

inline long long be64(const unsigned char *p) { return (long long)((uint64_t)be32(p) << 32 | be32(p + 4)); }

inline bool is_alpha(char c) { return (unsigned char)((c | 32) - 'a') < 26; }
inline bool is_digit(char c) { return (unsigned char)(c - '0') < 10; }

// --- POSIX rule strings -------------------------------------------------

// Reads a zone name: <...> quoted, or a run of letters.  Stores its first
// kNameMax characters in `out` (when given) and returns the cursor past
// the whole name; null for a quoted name without its '>'.
const char *read_name(const char *s, char *out, size_t *len)
{
    const char *b = s, *e;
    if (*s == '<') {
        b = ++s;
        while (*s && *s != '>')
            s++;
        if (!*s)
            return nullptr;
        e = s++;
    } else {
        while (is_alpha(*s))
            s++;
        e = s;
    }
    size_t n = (size_t)(e - b);
    *len = n;
    if (out) {
        size_t k = n < kNameMax ? n : kNameMax;
        for (size_t i = 0; i < k; i++)
            out[i] = b[i];
        out[k] = 0;
    }
    return s;
}

// A decimal number of at most `digits` digits, at least one.
const char *read_number(const char *s, long *v, int digits)
{
    if (!is_digit(*s))
        return nullptr;
    long n = 0;
    for (int i = 0; i < digits && is_digit(*s); i++)
        n = n * 10 + (*s++ - '0');
    if (is_digit(*s))
        return nullptr;
    *v = n;
    return s;
}

// [+-]hh[:mm[:ss]] in seconds; '-' negates.  Hours at most max_hours.
const char *read_offset(const char *s, long *v, long max_hours)
{
    bool neg = *s == '-';
    if (*s == '+' || *s == '-')
        s++;
    long h, m = 0, sec = 0;
    if (!(s = read_number(s, &h, 3)) || h > max_hours)
        return nullptr;
    if (*s == ':') {
        if (!(s = read_number(s + 1, &m, 2)) || m > 59)
            return nullptr;
        if (*s == ':' && (!(s = read_number(s + 1, &sec, 2)) || sec > 59))
            return nullptr;
    }
    long t = h * kSecondsPerHour + m * 60 + sec;
    *v = neg ? -t : t;
    return s;
}

const char *read_rule(const char *s, Rule *r)
{
    long a, b = 0, c = 0;
    r->kind = *s;
    if (*s == 'M') {
        if (!(s = read_number(s + 1, &a, 2)) || a < 1 || a > 12 || *s != '.')
            return nullptr;
        if (!(s = read_number(s + 1, &b, 1)) || b < 1 || b > 5 || *s != '.')
            return nullptr;
        if (!(s = read_number(s + 1, &c, 1)) || c > 6)
            return nullptr;
    } else if (*s == 'J') {
        if (!(s = read_number(s + 1, &a, 3)) || a < 1 || a > 365)
            return nullptr;
    } else {
        r->kind = 'D';
        if (!(s = read_number(s, &a, 3)) || a > 365)
            return nullptr;
    }
    r->a = (short)a;
    r->b = (short)b;
    r->c = (short)c;
    r->time = kDefaultRuleTime;
    if (*s == '/' && !(s = read_offset(s + 1, &r->time, kMaxRuleHours)))
        return nullptr;
    return s;
}

// Reads a whole rule string into the zone state and the exported values.
// A malformed daylight part is dropped; a malformed standard part gives
// UTC.  False when nothing usable was found.
bool parse_rules(const char *s)
{
    size_t n;
    long std_west, dst_west;
    char std_name[kNameMax + 1], dst_name[kNameMax + 1];
    const char *p = read_name(s, std_name, &n);
    if (!p || !n || !(p = read_offset(p, &std_west, kMaxOffsetHours)))
        return false;
    for (size_t i = 0; i <= kNameMax; i++)
        zone.std_name[i] = std_name[i];
    timezone = std_west;
    zone.dst_west = std_west;
    daylight = 0;
    const char *q = read_name(p, dst_name, &n);
    if (q && n) {
        dst_west = std_west - kSecondsPerHour;
        if (*q == '+' || *q == '-' || is_digit(*q))
            q = read_offset(q, &dst_west, kMaxOffsetHours);
        Rule start = kDefaultStart, end = kDefaultEnd;
        if (q && *q == ',') {
            q = read_rule(q + 1, &start);
            if (q && *q == ',')
                q = read_rule(q + 1, &end);
            else
                q = nullptr;
        }
        if (q && !*q) {
            for (size_t i = 0; i <= kNameMax; i++)
                zone.dst_name[i] = dst_name[i];
            zone.dst_west = dst_west;
            zone.start = start;
            zone.end = end;
            daylight = 1;
        }
    }
    tzname[0] = zone.std_name;
    tzname[1] = daylight ? zone.dst_name : zone.std_name;
    return true;
}

// Seconds from the start of `year` (since 1900) to the change rule `r`
// takes in it, in the local time the rule is written in.
long long rule_time(const Rule &r, long long year)
{
    bool leap;
    long long t = year_start(year, &leap);
    long day;
    if (r.kind == 'J')
        day = r.a - 1 + (leap && r.a >= 60);
    else if (r.kind == 'D')
        day = r.a;
    else {
        int m = r.a - 1;
        long long first = t + month_offset(m, leap);
        long long days = first / kSecondsPerDay;   // whole days: first is a midnight
        int wd = (int)(((days + 4) % 7 + 7) % 7);    // 1970-01-01 was a Thursday
        int d = r.c - wd;
        if (d < 0)
            d += 7;
        d += 7 * (r.b - 1);
        if (d >= month_length(m, leap))
            d -= 7;
        return first + (long long)d * kSecondsPerDay + r.time;
    }
    return t + (long long)day * kSecondsPerDay + r.time;
}

// --- TZif files --------------------------------------------------------

// Checks one header and its data block at `at`, with `time_size`-byte
// transition times.  False when any count reaches past the file or any
// index past its table.
bool parse_block(const unsigned char *map, size_t size, size_t at, unsigned time_size, Block *b)
{
    if (size < at || size - at < kHeaderSize || be32(map + at) != be32((const unsigned char *)"TZif"))
        return false;
    const unsigned char *c = map + at + kCountsAt;
    uint64_t isut = be32(c), isstd = be32(c + 4), leap = be32(c + 8);
    uint64_t timecnt = be32(c + 12), typecnt = be32(c + 16), charcnt = be32(c + 20);
    if (!typecnt || typecnt > kMaxTypes || !charcnt)
        return false;
    uint64_t len = timecnt * (time_size + 1) + typecnt * kTypeSize + charcnt + leap * (time_size + 4) +
                   isstd + isut;
    if (len > size - at - kHeaderSize)
        return false;
    b->time_size = time_size;
    b->timecnt = (unsigned)timecnt;
    b->typecnt = (unsigned)typecnt;
    b->charcnt = (unsigned)charcnt;
    b->times = map + at + kHeaderSize;
    b->indices = b->times + timecnt * time_size;
    b->types = b->indices + timecnt;
    b->abbrs = (const char *)(b->types + typecnt * kTypeSize);
    b->end = at + kHeaderSize + (size_t)len;
    if (b->abbrs[charcnt - 1])
        return false;
    for (unsigned i = 0; i < typecnt; i++)
        if (b->types[i * kTypeSize + 5] >= charcnt)
            return false;
    long long prev = 0;
    for (unsigned i = 0; i < timecnt; i++) {
        if (b->indices[i] >= typecnt)
            return false;
        long long t = time_size == 8 ? be64(b->times + 8 * i) : (int32_t)be32(b->times + 4 * i);
        if (i && t <= prev)
            return false;
        prev = t;
    }
    return true;
}

inline long long transition(const Block &b, unsigned i)
{
    return b.time_size == 8 ? be64(b.times + 8 * i) : (int32_t)be32(b.times + 4 * i);
}
inline const unsigned char *type_record(const Block &b, unsigned type) { return b.types + type * kTypeSize; }
inline long type_offset(const Block &b, unsigned type) { return (int32_t)be32(type_record(b, type)); }
inline int type_dst(const Block &b, unsigned type) { return type_record(b, type)[4] != 0; }
inline const char *type_name(const Block &b, unsigned type) { return b.abbrs + type_record(b, type)[5]; }

// The footer of a version 2+ file: "\n" rule "\n" right after the 64-bit
// block.  Parsed into the zone rules; false when absent, empty or invalid.
bool parse_footer(const unsigned char *map, size_t size, size_t at)
{
    constexpr size_t kFooterMax = 256;
    if (at >= size || map[at] != '\n')
        return false;
    char text[kFooterMax];
    size_t n = 0;
    for (at++; at < size && map[at] != '\n'; at++) {
        if (n + 1 >= kFooterMax || !map[at])
            return false;
        text[n++] = (char)map[at];
    }
    if (at >= size || !n)
        return false;
    text[n] = 0;
    return parse_rules(text);
}

// The exported values of a file without a usable footer: the standard and
// daylight types most recently in effect (the type table's first of each
// kind when no transition names one).
void derive_from_types(const Block &b)
{
    int std = -1, dst = -1;
    for (unsigned i = b.timecnt; i-- > 0 && (std < 0 || dst < 0);) {
        unsigned t = b.indices[i];
        if (type_dst(b, t) ? dst < 0 : std < 0)
            (type_dst(b, t) ? dst : std) = (int)t;
    }
    for (unsigned t = 0; t < b.typecnt && (std < 0 || dst < 0); t++)
        if (type_dst(b, t) ? dst < 0 : std < 0)
            (type_dst(b, t) ? dst : std) = (int)t;
    if (std < 0)
        std = dst;
    timezone = -type_offset(b, (unsigned)std);
    tzname[0] = (char *)type_name(b, (unsigned)std);
    daylight = dst >= 0;
    zone.dst_west = daylight ? -type_offset(b, (unsigned)dst) : timezone;
    tzname[1] = daylight ? (char *)type_name(b, (unsigned)dst) : tzname[0];
}

// Takes a mapped file as the zone: false (nothing changed) when it has no
// usable block.
bool load_file(const unsigned char *map, size_t size)
{
    Block v1, v2;
    if (!parse_block(map, size, 0, 4, &v1))
        return false;
    bool later = map[4] >= '2';
    bool wide = later && parse_block(map, size, v1.end, 8, &v2);
    zone.file = wide ? v2 : v1;
    zone.map = map;
    zone.map_size = size;
    // Before the first transition: the first standard-time type.
    zone.before_type = 0;
    for (unsigned t = 0; t < zone.file.typecnt; t++)
        if (!type_dst(zone.file, t)) {
            zone.before_type = t;
            break;
        }
    zone.rules = wide && parse_footer(map, size, v2.end);
    if (!zone.rules)
        derive_from_types(zone.file);
    return true;
}

void set_utc()
{
    zone.std_name[0] = 'U', zone.std_name[1] = 'T', zone.std_name[2] = 'C', zone.std_name[3] = 0;
    tzname[0] = tzname[1] = zone.std_name;
    timezone = 0;
    daylight = 0;
    zone.dst_west = 0;
    zone.rules = true;
}

bool has_dot(const char *s)
{
    for (; *s; s++)
        if (*s == '.')
            return true;
    return false;
}

size_t length(const char *s)
{
    size_t n = 0;
    while (s[n])
        n++;
    return n;
}

bool same(const char *a, const char *b)
{
    while (*a && *a == *b)
        a++, b++;
    return *a == *b;
}

const unsigned char *map_zone(const char *name, size_t *size)
{
    if (*name == '/' || *name == '.') {
        if (libc.secure && !same(name, "/etc/localtime"))
            return nullptr;
        return (const unsigned char *)map_whole_file(name, size);
    }
    size_t n = length(name);
    if (n > kZoneNameMax || has_dot(name))
        return nullptr;
    char path[kZoneDirMax + kZoneNameMax + 1];
    for (const char *dir : kZoneDirs) {
        size_t k = 0;
        while (dir[k])
            path[k] = dir[k], k++;
        for (size_t i = 0; i <= n; i++)
            path[k + i] = name[i];
        if (const void *p = map_whole_file(path, size))
            return (const unsigned char *)p;
    }
    return nullptr;
}

bool has_comma(const char *s)
{
    for (; *s; s++)
        if (*s == ',')
            return true;
    return false;
}

// Maps and loads the zone file `name`; false, with nothing changed, when
// there is none or it is unusable.
bool try_file(const char *name)
{
    size_t size;
    const unsigned char *m = map_zone(name, &size);
    if (m && !load_file(m, size)) {
        sys(__NR_munmap, m, size);
        m = nullptr;
    }
    return m != nullptr;
}

// Remembers the TZ value `s` (of length n), so that an unchanged TZ costs
// one comparison.  Without memory for it the value is not remembered and
// the next update parses again.
void remember(const char *s, size_t n)
{
    if (n + 1 > zone.cache_size) {
        size_t want = zone.cache_size * 2;
        if (want < n + 1)
            want = n + 1;
        if (want > kTzValueMax + 1)
            want = kTzValueMax + 1;
        char *p = (char *)private_malloc(want);
        if (!p) {
            zone.cached = false;
            return;
        }
        if (zone.cache != zone.cache_static)
            private_free(zone.cache);
        zone.cache = p;
        zone.cache_size = want;
    }
    for (size_t i = 0; i <= n; i++)
        zone.cache[i] = s[i];
    zone.cached = true;
}

// Rebuilds the zone when TZ differs from the value it was built from.
// The caller holds zone_lock.
void zone_update()
{
    const char *s = env_lookup("TZ");
    if (!s)
        s = "/etc/localtime";
    else if (!*s)
        s = "UTC";
    if (zone.cached && same(zone.cache, s))
        return;
    size_t n = length(s);
    if (n > kTzValueMax) {
        s = "UTC";
        n = 3;
    }
    remember(s, n);

    if (zone.map) {
        sys(__NR_munmap, zone.map, zone.map_size);
        zone.map = nullptr;
    }
    zone.rules = false;
    if (*s != ':') {
        size_t len;
        const char *p = read_name(s, nullptr, &len);
        bool posix = p && len && (*p == '+' || *p == '-' || is_digit(*p));
        if (posix || same(s, "UTC") || same(s, "GMT")) {
            // tzdata has files named like rule strings (EST5EDT, GB-Eire),
            // with the zone's history; a name that could be a file is
            // looked for first.
            if (!has_dot(s) && !has_comma(s) && try_file(s))
                return;
            if (parse_rules(posix ? s : same(s, "GMT") ? "GMT0" : "UTC0"))
                zone.rules = true;
            else
                set_utc();
            return;
        }
    } else {
        s++;
    }
    if (!try_file(s))
        set_utc();
}

// The year (since 1900) holding `t`.
long long year_of(long long t)
{
    constexpr long long kAverageYear = 31556952;   // 365.2425 days
    long long y = t / kAverageYear + 70;
    if (t < 0 && t % kAverageYear)
        y--;
    while (year_start(y, nullptr) > t)
        y--;
    while (year_start(y + 1, nullptr) <= t)
        y++;
    return y;
}

void rule_answer(long long t, bool local, ZoneAnswer *z)
{
    bool dst = false;
    if (daylight) {
        // The year as standard local time counts it: rules are written in
        // local time, and a change at "day 365, 25:00" belongs to the year
        // before the one UTC has already reached.
        long long y = year_of(local ? t : t - timezone);
        long long t0 = rule_time(zone.start, y), t1 = rule_time(zone.end, y);
        if (!local) {
            t0 += timezone;       // the start is written in standard time
            t1 += zone.dst_west;  // the end in daylight time
        } else {
            // A local time in the hour the start skips is read as the
            // standard time it extends (02:30 becomes 03:30 daylight).
            t0 += timezone - zone.dst_west;
        }
        dst = t0 < t1 ? t0 <= t && t < t1 : !(t1 <= t && t < t0);
    }
    z->isdst = dst;
    z->offset = -(dst ? zone.dst_west : timezone);
    z->opposite = -(dst ? timezone : zone.dst_west);
    z->name = dst ? tzname[1] : tzname[0];
}

void type_answer(const Block &b, unsigned type, unsigned opposite, ZoneAnswer *z)
{
    z->isdst = type_dst(b, type);
    z->offset = type_offset(b, type);
    z->opposite = type_offset(b, opposite);
    z->name = type_name(b, type);
}

void file_answer(long long t, bool local, ZoneAnswer *z)
{
    const Block &b = zone.file;
    unsigned n = b.timecnt;
    if (!n) {
        if (zone.rules)
            return rule_answer(t, local, z);
        return type_answer(b, 0, 0, z);
    }
    // The number of transitions at or before t (for a local t, each read
    // in the offset in effect before it).
    unsigned lo = 0, hi = n;
    while (lo < hi) {
        unsigned m = lo + (hi - lo) / 2;
        long long off = 0;
        if (local)
            off = type_offset(b, m ? b.indices[m - 1] : zone.before_type);
        if (t - off >= transition(b, m))
            lo = m + 1;
        else
            hi = m;
    }
    if (!lo)
        return type_answer(b, zone.before_type, b.indices[0], z);
    unsigned i = lo - 1;
    if (i == n - 1 && zone.rules)
        return rule_answer(t, local, z);
    unsigned type = b.indices[i], opp = type;
    unsigned before = i ? b.indices[i - 1] : zone.before_type;
    // A local time the change at i skipped is read in the offset before
    // it, as the time that offset extends to.
    if (local && t - type_offset(b, type) < transition(b, i))
        return type_answer(b, before, type, z);
    int dst = type_dst(b, type);
    // A local time just before a change that sets the clock back exists
    // twice: also in the next type, which is then the one to take for the
    // other daylight state.
    if (local && i + 1 < n && type_dst(b, b.indices[i + 1]) != dst &&
        t - type_offset(b, b.indices[i + 1]) >= transition(b, i + 1))
        opp = b.indices[i + 1];
    else if (i && type_dst(b, b.indices[i - 1]) != dst)
        opp = b.indices[i - 1];
    else if (i + 1 < n && type_dst(b, b.indices[i + 1]) != dst)
        opp = b.indices[i + 1];
    type_answer(b, type, opp, z);
}

} // namespace

volatile int zone_lock;

void zone_lookup(long long t, bool local, ZoneAnswer *z)
{
    LockGuard g(&zone_lock);
    zone_update();
    if (zone.map)
        file_answer(t, local, z);
    else
        rule_answer(t, local, z);
}

// The names of the zone in force stay valid until the zone next changes,
// so the check needs the lock but not a fresh look at TZ (which would cost
// an environment scan on every %Z).
const char *zone_name_check(const char *name)
{
    LockGuard g(&zone_lock);
    if (name == tzname[0] || name == tzname[1])
        return name;
    if (zone.map && name >= zone.file.abbrs && name < zone.file.abbrs + zone.file.charcnt)
        return name;
    return name == utc_zone_name ? name : "";
}

} // namespace vela

using namespace vela;

extern "C" {
VELA_PUBLIC char *tzname[2] = {zone.std_name, zone.std_name};
VELA_PUBLIC long timezone;
VELA_PUBLIC int daylight;
}
VELA_ALIAS(tzname, __tzname);
VELA_ALIAS(timezone, __timezone);
VELA_ALIAS(daylight, __daylight);

VELA_EXPORT void tzset()
{
    LockGuard g(&zone_lock);
    zone_update();
}
