// asctime, ctime and their _r forms: the fixed 26-byte layout
// "Sun Sep 16 01:03:52 1973\n", always with the C locale's names.
#include "runtime/syscall.h"
#include "timekeeping/format.h"
#include "timekeeping/local.h"
#include <errno.h>

namespace vela {

namespace {

constexpr size_t kAscTimeSize = 26;

char asctime_buffer[kAscTimeSize];

// Two digits of 0..99 at p.
void two(char *p, int v)
{
    p[0] = (char)('0' + v / 10);
    p[1] = (char)('0' + v % 10);
}

// Writes the layout into buf, or fails with EOVERFLOW (buf untouched) when
// a field is outside the range the 26 bytes hold: a name index out of
// range, a day past 99, a time field past 99, a year outside 0-9999.
// Printed as they are ("%3d" and "%d"), such fields would make the text
// longer and overrun the buffer; they are refused instead.
char *format_asctime(const struct tm *tm, char *buf)
{
    long long year = 1900LL + tm->tm_year;
    if ((unsigned)tm->tm_wday > 6 || (unsigned)tm->tm_mon > 11 || (unsigned)tm->tm_mday > 99 ||
        (unsigned)tm->tm_hour > 99 || (unsigned)tm->tm_min > 99 || (unsigned)tm->tm_sec > 99 ||
        year < 0 || year > 9999) {
        set_errno(EOVERFLOW);
        return nullptr;
    }
    char out[kAscTimeSize];
    char *p = out;
    __builtin_memcpy(p, c_abbreviated_days[tm->tm_wday], 3);
    p[3] = ' ';
    __builtin_memcpy(p + 4, c_abbreviated_months[tm->tm_mon], 3);
    p += 7;
    // "%3d" of the day
    *p++ = ' ';
    *p++ = tm->tm_mday >= 10 ? (char)('0' + tm->tm_mday / 10) : ' ';
    *p++ = (char)('0' + tm->tm_mday % 10);
    *p++ = ' ';
    two(p, tm->tm_hour);
    p[2] = ':';
    two(p + 3, tm->tm_min);
    p[5] = ':';
    two(p + 6, tm->tm_sec);
    p[8] = ' ';
    p += 9;
    // "%d" of the year
    char digits[4];
    int n = 0, y = (int)year;
    do {
        digits[n++] = (char)('0' + y % 10);
    } while (y /= 10);
    while (n)
        *p++ = digits[--n];
    *p++ = '\n';
    *p++ = 0;
    __builtin_memcpy(buf, out, (size_t)(p - out));
    return buf;
}

} // namespace

} // namespace vela

using namespace vela;

VELA_EXPORT char *asctime_r(const struct tm *__restrict tm, char *__restrict buf)
{
    return format_asctime(tm, buf);
}

VELA_EXPORT char *asctime(const struct tm *tm) { return format_asctime(tm, asctime_buffer); }

VELA_EXPORT char *__ctime64_r(const time_t *t, char *buf)
{
    struct tm tm;
    return to_local(*t, &tm) ? format_asctime(&tm, buf) : nullptr;
}

// ctime is asctime(localtime(t)): it uses localtime's static record too.
VELA_EXPORT char *__ctime64(const time_t *t)
{
    struct tm *tm = to_local(*t, &local_result);
    return tm ? format_asctime(tm, asctime_buffer) : nullptr;
}
