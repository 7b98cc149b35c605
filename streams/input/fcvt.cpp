// fcvt: the digits of x up to n places after the point.
#include "streams/input/cvt.h"

namespace vela {
namespace {

// 1400 places, the point, and the 309 digits of the largest double fit.
constexpr unsigned kMaxPlaces = 1400;
constexpr size_t kBufSize = 1500 + 320;

// The zeros handed out when every wanted digit is 0: the last n + 1 bytes.
constexpr char kZeros[] = "000000000000000";

} // namespace
} // namespace vela

VELA_EXPORT char *fcvt(double x, int n, int *dp, int *sign)
{
    if ((unsigned)n > vela::kMaxPlaces)
        n = (int)vela::kMaxPlaces;
    char buf[vela::kBufSize];
    vela::cvt_format(buf, sizeof buf, "%.*f", n, x);
    const char *s = buf + (buf[0] == '-');

    // lz: the zeros after "0." when the integer part is 0, otherwise minus
    // the number of integer digits.  A result without a point ("0" for
    // n = 0) has no zeros after it: nothing beyond its end is read.
    int lz;
    if (s[0] == '0') {
        lz = 0;
        if (s[1] == '.')
            for (const char *p = s + 2; *p == '0'; p++)
                lz++;
    } else {
        lz = 0;
        for (const char *p = s; *p && *p != '.'; p++)
            lz--;
    }

    if (n <= lz) {
        *sign = buf[0] == '-';
        *dp = 1;
        int k = n < 14 ? n : 14;
        return (char *)vela::kZeros + 14 - k;
    }
    return vela::ecvt_digits(x, n - lz, dp, sign);
}
