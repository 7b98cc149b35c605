// Local-time conversions: localtime, localtime_r, mktime and timelocal.
#include "runtime/syscall.h"
#include "timekeeping/calendar.h"
#include "timekeeping/local.h"
#include "timekeeping/zone.h"
#include <errno.h>

namespace vela {

struct tm *to_local(long long t, struct tm *tm)
{
    if (t < kBrokenDownMin || t > kBrokenDownMax) {
        set_errno(EOVERFLOW);
        return nullptr;
    }
    ZoneAnswer z;
    zone_lookup(t, false, &z);
    struct tm out;
    if (!seconds_to_tm(t + z.offset, &out)) {
        set_errno(EOVERFLOW);
        return nullptr;
    }
    out.tm_isdst = z.isdst;
    out.tm_gmtoff = z.offset;
    out.tm_zone = z.name;
    *tm = out;
    return tm;
}

// The static record localtime and ctime share.
struct tm local_result;

} // namespace vela

using namespace vela;

VELA_EXPORT struct tm *__localtime64_r(const time_t *t, struct tm *tm) { return to_local(*t, tm); }

VELA_EXPORT struct tm *__localtime64(const time_t *t) { return to_local(*t, &local_result); }

// The fields read as local time.  A tm_isdst of 0 or 1 that the zone does
// not have at that moment is honoured: the time is read in the other
// offset (so 1 for a winter date gives one hour earlier).  tm is rewritten
// normalised, with the zone in effect at the result.
VELA_EXPORT time_t __mktime64(struct tm *tm)
{
    long long t = tm_to_seconds(tm);
    ZoneAnswer z;
    zone_lookup(t, true, &z);
    if (tm->tm_isdst >= 0 && (tm->tm_isdst > 0) != (z.isdst > 0))
        t -= z.opposite;
    else
        t -= z.offset;
    struct tm out;
    if (!to_local(t, &out))
        return -1;
    *tm = out;
    return t;
}

VELA_ALIAS(__mktime64, timelocal);
