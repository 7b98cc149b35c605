/* The real-time clock past 19 January 2038 03:14:07 UTC, as a program
 * built for 32-bit time reads it (white-box, linked statically: run by
 * time32_2038.sh).  The machine's clock cannot be moved, so this program
 * supplies the library's clock reading itself: its clock_read serves
 * CLOCK_REALTIME from a value the test sets and leaves the library's own
 * object out of the link.  time, gettimeofday, timespec_get and ftime
 * then fail with EOVERFLOW at the first second that does not fit, while
 * the 64-bit entries go on. */
#include "check.h"
#include "sysiface/time32.h"
#include "timekeeping/clock.h"
#include <errno.h>
#include <sys/time.h>
#include <sys/timeb.h>
#include <time.h>

using namespace vela;

static long long fake_now;

namespace vela {
int clock_read(int clock, Time64 *ts)
{
    if (clock != CLOCK_REALTIME)
        return -EINVAL;
    ts->sec = fake_now;
    ts->pad = 0;
    ts->nsec = 250000000;
    return 0;
}
} // namespace vela

// The old ABI's entries, which the library's own headers do not declare.
extern "C" Time32 time(Time32 *);
extern "C" int gettimeofday(Timeval32 *, void *);
extern "C" int timespec_get(Timespec32 *, int);
struct Timeb32 {
    Time32 time;
    unsigned short millitm;
    short timezone, dstflag;
};
extern "C" int ftime(Timeb32 *);

int main()
{
    static const long long seconds[] = {2147483646LL, 2147483647LL, 2147483648LL, 4102444800LL,
                                        -2147483648LL, -2147483649LL};
    for (unsigned i = 0; i < sizeof seconds / sizeof *seconds; i++) {
        CASE_AT(i);
        fake_now = seconds[i];
        bool fits = fake_now >= -2147483648LL && fake_now <= 2147483647LL;
        CHECK_INT(__time64(nullptr), fake_now);

        Time32 t = 12345;
        errno = 0;
        CHECK_INT(time(&t), fits ? fake_now : -1);
        CHECK_INT(t, fits ? fake_now : 12345);
        CHECK_INT(errno, fits ? 0 : EOVERFLOW);

        Timeval32 tv = {7, 7};
        errno = 0;
        CHECK_INT(gettimeofday(&tv, nullptr), fits ? 0 : -1);
        CHECK_INT(errno, fits ? 0 : EOVERFLOW);
        CHECK_INT(tv.sec, fits ? fake_now : 7);
        CHECK_INT(tv.usec, fits ? 250000 : 7);

        Timespec32 ts = {7, 7};
        errno = 0;
        CHECK_INT(timespec_get(&ts, TIME_UTC), fits ? TIME_UTC : 0);
        CHECK_INT(errno, fits ? 0 : EOVERFLOW);
        CHECK_INT(ts.sec, fits ? fake_now : 7);

        Timeb32 tb = {7, 7, 7, 7};
        errno = 0;
        CHECK_INT(ftime(&tb), fits ? 0 : -1);
        CHECK_INT(errno, fits ? 0 : EOVERFLOW);
        CHECK_INT(tb.time, fits ? fake_now : 7);
        CHECK_INT(tb.millitm, fits ? 250 : 7);
    }
    return check_done();
}
