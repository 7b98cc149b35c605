// ecvt: the first n significant digits of x.
#include "streams/input/cvt.h"

namespace vela {
namespace {

// At most 16 digits, and the terminator.  (An array of 16 lets the 16th
// digit's terminator fall outside it.)
constexpr int kMaxDigits = 16;
char digits[kMaxDigits + 1];

} // namespace

char *ecvt_digits(double x, int n, int *dp, int *sign)
{
    // A count outside 1 to 16 means the most a double is known to hold.
    if ((unsigned)(n - 1) > kMaxDigits - 1)
        n = 15;
    char buf[32];  // "-d.<15 digits>e-308" and room to spare
    cvt_format(buf, sizeof buf, "%.*e", n - 1, x);
    const char *s = buf;
    *sign = *s == '-';
    if (*sign)
        s++;
    int j = 0;
    for (; *s && *s != 'e' && j < kMaxDigits; s++)
        if (*s != '.')
            digits[j++] = *s;
    digits[j] = 0;
    int e = 0;
    if (*s == 'e') {
        s++;
        bool neg = *s == '-';
        if (*s == '-' || *s == '+')
            s++;
        for (; (unsigned)*s - '0' < 10; s++)
            e = 10 * e + (*s - '0');
        *dp = (neg ? -e : e) + 1;
    } else {
        *dp = 0;  // "inf" or "nan"
    }
    return digits;
}

} // namespace vela

VELA_EXPORT char *ecvt(double x, int n, int *dp, int *sign) { return vela::ecvt_digits(x, n, dp, sign); }
