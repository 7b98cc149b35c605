// UTC conversions: gmtime, gmtime_r and timegm.
#include "runtime/syscall.h"
#include "timekeeping/calendar.h"
#include <errno.h>

namespace vela {

namespace {

struct tm gmtime_result;

struct tm *to_utc(long long t, struct tm *tm)
{
    if (!seconds_to_tm(t, tm)) {
        set_errno(EOVERFLOW);
        return nullptr;
    }
    tm->tm_isdst = 0;
    tm->tm_gmtoff = 0;
    tm->tm_zone = utc_zone_name;
    return tm;
}

} // namespace

} // namespace vela

using namespace vela;

VELA_EXPORT struct tm *__gmtime64_r(const time_t *t, struct tm *tm) { return to_utc(*t, tm); }

VELA_EXPORT struct tm *__gmtime64(const time_t *t) { return to_utc(*t, &gmtime_result); }

// The fields as UTC, whatever their ranges; tm is rewritten normalised.
VELA_EXPORT time_t __timegm_time64(struct tm *tm)
{
    long long t = tm_to_seconds(tm);
    struct tm out;
    if (!to_utc(t, &out))
        return -1;
    *tm = out;
    return t;
}
