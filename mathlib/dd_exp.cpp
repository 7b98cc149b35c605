// The double-double exponential kernel shared by the hyperbolic functions
// and erfc.
#include "mathlib/dd.h"

namespace vela {
namespace {

using dd::DD;

constexpr double inv_ln2 = 0x1.71547652b82fep+0;
// ln 2 = ln2_hi + ln2_lo, ln2_hi with 11 trailing zero bits so that k ln2_hi
// is exact for the |k| < 2^11 used here.
constexpr double ln2_hi = 0x1.62e42fefa3800p-1, ln2_lo = 0x1.ef35793c7673p-45;
constexpr DD sixth = {0x1.5555555555555p-3, 0x1.5555555555555p-57};
// 1/5!, 1/6!, ..., 1/17!: the tail of the series of e^r - 1 beyond r^4/24.
constexpr double exp_tail[13] = {
    0x1.1111111111111p-7,  0x1.6c16c16c16c17p-10, 0x1.a01a01a01a01ap-13, 0x1.a01a01a01a01ap-16,
    0x1.71de3a556c734p-19, 0x1.27e4fb7789f5cp-22, 0x1.ae64567f544e4p-26, 0x1.1eed8eff8d898p-29,
    0x1.6124613a86d09p-33, 0x1.93974a8c07c9dp-37, 0x1.ae7f3e733b81fp-41, 0x1.ae7f3e733b81fp-45,
    0x1.952c77030ad4ap-49,
};
} // namespace

// e^(x + xtail) = 2^k (1 + p) for |x| < 746 and |xtail| <= ulp(x), p as a double-double with a relative
// error near 2^-100: |r| = |x - k ln 2| <= ln2 / 2 and the series of e^r - 1
// is summed to r^17, its leading terms in double-double.
DD exp_parts(double x, double xtail, int *k_out)
{
    int k = int(x * inv_ln2 + (x < 0 ? -0.5 : 0.5));  // truncation: mode independent
    double kd = double(k);
    DD r = dd::two_sum(x - kd * ln2_hi, xtail - kd * ln2_lo);  // x - k ln2_hi is exact
    double q = exp_tail[12];
    for (int i = 11; i >= 0; i--)
        q = q * r.hi + exp_tail[i];
    double s4 = 0x1.5555555555555p-5 + r.hi * q;  // 1/24 + r q
    DD s = dd::add(dd::mul(r, s4), sixth);
    s = dd::add(dd::mul(r, s), 0.5);
    s = dd::add(dd::mul(r, s), 1.0);
    *k_out = k;
    return dd::mul(r, s);
}

double dd::scale(double m, int k)
{
    // Two steps, so that 2^k may lie outside the range of a double; only
    // the second can round (to a subnormal) or overflow.
    int k1 = k / 2;
    return (m * asdouble(uint64_t(0x3ff + k1) << 52)) * asdouble(uint64_t(0x3ff + (k - k1)) << 52);
}

} // namespace vela
