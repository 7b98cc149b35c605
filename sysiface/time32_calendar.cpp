// Calendar conversions for programs with 32-bit time.  struct tm holds no
// time_t, so only the time arguments and results change width.
#include "sysiface/time32.h"

using namespace vela;

VELA_EXPORT struct tm *gmtime(const Time32 *t)
{
    time_t w = *t;
    return __gmtime64(&w);
}

VELA_EXPORT struct tm *gmtime_r(const Time32 *__restrict t, struct tm *__restrict tm)
{
    time_t w = *t;
    return __gmtime64_r(&w, tm);
}

VELA_EXPORT struct tm *localtime(const Time32 *t)
{
    time_t w = *t;
    return __localtime64(&w);
}

VELA_EXPORT struct tm *localtime_r(const Time32 *__restrict t, struct tm *__restrict tm)
{
    time_t w = *t;
    return __localtime64_r(&w, tm);
}

VELA_EXPORT char *ctime(const Time32 *t)
{
    time_t w = *t;
    return __ctime64(&w);
}

VELA_EXPORT char *ctime_r(const Time32 *t, char *buf)
{
    time_t w = *t;
    return __ctime64_r(&w, buf);
}

VELA_EXPORT double difftime(Time32 t1, Time32 t0) { return __difftime64(t1, t0); }

// The caller's record is normalised only when the result fits: the
// conversion runs on a copy.  (When the 64-bit conversion itself fails it
// leaves the copy as it was, so copying it back changes nothing.)
VELA_EXPORT Time32 mktime(struct tm *tm)
{
    struct tm copy = *tm;
    time_t t = __mktime64(&copy);
    if (overflows(t))
        return fail_overflow();
    *tm = copy;
    return (Time32)t;
}

// timegm normalises the caller's record even when the result then fails
// to fit, as the 64-bit function does.
VELA_EXPORT Time32 timegm(struct tm *tm)
{
    time_t t = __timegm_time64(tm);
    if (overflows(t))
        return fail_overflow();
    return (Time32)t;
}
