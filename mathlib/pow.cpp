// pow(x, y) = e^(y log x), with log x in double-double (about 68 good
// bits) and the exponential taking the product's low part as a tail, so
// that the result is within about 0.52 units in the last place.
//
// The logarithm follows log (mathlib/log.cpp) with its own table, which
// has c = 1 on the subinterval holding 1 so that x near 1 loses nothing.
// A negative x with an odd integer y gives the result a sign bias, which
// the exponential adds into the sign bit of its result.
#include <math.h>
#include "mathlib/data.h"
#include "mathlib/internal.h"
#include "mathlib/exp_kernel.h"

namespace vela {

double exp_dd(double x, double xtail, uint64_t sign);

namespace {

constexpr uint64_t off = 0x3fe6955500000000;
constexpr double ln2_hi = 0x1.62e42fefa3800p-1, ln2_lo = 0x1.ef35793c7673p-45;
constexpr uint64_t sign_bit = 0x8000000000000000ull;

// 0 when y is not an integer, 1 when odd, 2 when even (y finite, non-zero).
int integer_kind(uint64_t iy)
{
    int e = int((iy >> 52) & 0x7ff);
    if (e < 0x3ff)
        return 0;
    if (e > 0x3ff + 52)
        return 2;
    uint64_t unit = 1ull << (0x3ff + 52 - e);
    if (iy & (unit - 1))
        return 0;
    return (iy & unit) ? 1 : 2;
}

// 2 |x| - 1 >= 2 inf - 1: zero, infinite or NaN.
inline bool zero_inf_nan(uint64_t i) { return 2 * i - 1 >= 2 * asuint64(__builtin_inf()) - 1; }

} // namespace

namespace {

// log x = hi + lo for the bits ix of a positive normal double; inlined
// into pow, and out of line as log_dd for the other families.
// The constants of the logarithm in one block (one address load).
struct PowLogConstants {
    double one, ln2_hi, ln2_lo, neg_half, bias;
};
constexpr PowLogConstants pow_log_constants = {1.0, ln2_hi, ln2_lo, -0.5, int_bias};

__attribute__((always_inline)) inline double log_body(uint64_t ix, double *lo_out)
{
    const PowLogConstants &c = *constants(&pow_log_constants);
    // off has nothing in the low word: the reduction is done on the high
    // word alone.
    uint32_t high = uint32_t(ix >> 32), tmp = high - uint32_t(off >> 32);
    uint32_t i = (tmp >> 13) % 128;
    int32_t k = int32_t(tmp) >> 20;
    double z = asdouble(uint64_t(high - (tmp & 0xfff00000)) << 32 | uint32_t(ix));
    double kd = int_to_double(k, c.bias);
    const LogEntry &e = pow_log_table[i];
    double p = z * e.invc;
    double plo = __builtin_fma(z, e.invc, -p);
    double r = p - c.one;  // r + plo = z invc - 1 exactly

    // k ln2 + log c + r, exactly up to the tails.
    double t1 = kd * c.ln2_hi + e.logc;
    double t2 = t1 + r;
    double lo1 = kd * c.ln2_lo + e.logctail;
    double lo2 = t1 - t2 + r;
    // -r^2/2 with its rounding error.
    double ar = c.neg_half * r;
    double ar2 = r * ar;
    double hi = t2 + ar2;
    double lo3 = __builtin_fma(ar, r, -ar2);
    double lo4 = t2 - hi + ar2;
    const double *A = pow_log_poly;
    double r2 = r * r;
    double q = r2 * r * (A[0] + r * A[1] + r2 * (A[2] + r * A[3] + r2 * (A[4] + r * A[5])));
    double lo = lo1 + lo2 + lo3 + lo4 + q + (plo - plo * r);
    double y = hi + lo;
    *lo_out = hi - y + lo;
    return y;
}

} // namespace

double log_dd(uint64_t ix, double *lo_out) { return log_body(ix, lo_out); }

double pow(double x, double y)
{
    uint64_t ix = asuint64(x), iy = asuint64(y);
    uint32_t topx = top12(x), topy = top12(y);
    uint64_t sign = 0;
    if (VELA_UNLIKELY(topx - 0x001 >= 0x7ff - 0x001 || (topy & 0x7ff) - 0x3be >= 0x43e - 0x3be)) {
        if (VELA_UNLIKELY(zero_inf_nan(iy))) {
            if ((iy << 1) == 0)
                return is_signalling(x) ? x + y : 1.0;
            if (ix == asuint64(1.0))
                return is_signalling(y) ? x + y : 1.0;
            if ((ix << 1) > (asuint64(__builtin_inf()) << 1) || (iy << 1) > (asuint64(__builtin_inf()) << 1))
                return x + y;
            if ((ix << 1) == (asuint64(1.0) << 1))
                return 1.0;  // (-1)^+-infinity
            if (((ix << 1) < (asuint64(1.0) << 1)) == !(iy >> 63))
                return 0.0;  // |x| < 1 with +infinity, |x| > 1 with -infinity
            return y * y;
        }
        if (VELA_UNLIKELY(zero_inf_nan(ix))) {
            double x2 = x * x;
            if ((ix >> 63) && integer_kind(iy) == 1)
                x2 = -x2;
            // Only a division by zero may raise divide-by-zero here.
            return (iy >> 63) ? 1.0 / opaque(x2) : x2;
        }
        // x and y are finite and non-zero.
        if (ix >> 63) {
            int kind = integer_kind(iy);
            if (kind == 0)
                return invalid(x);
            if (kind == 1)
                sign = sign_bit;
            ix &= ~sign_bit;
            topx &= 0x7ff;
        }
        if ((topy & 0x7ff) - 0x3be >= 0x43e - 0x3be) {
            // |y| < 2^-65 or |y| >= 2^63.
            if (ix == asuint64(1.0))
                return 1.0;
            if ((topy & 0x7ff) < 0x3be)
                return ix > asuint64(1.0) ? 1.0 + y : 1.0 - y;
            return (ix > asuint64(1.0)) == (topy < 0x800) ? overflow(0) : underflow(0);
        }
        if (topx == 0)
            ix = (asuint64(asdouble(ix) * 0x1p52) & ~sign_bit) - (52ull << 52);  // subnormal
    }
    double lo;
    double hi = log_body(ix, &lo);
    double ehi = y * hi;
    double elo = y * lo + __builtin_fma(y, hi, -ehi);
    return exp_body<true>(ehi, elo, sign, *constants(&exp_constants), exp_table);
}

} // namespace vela

// The public names are the internal functions themselves: no branch
// from one to the other.
VELA_EXPORT double pow(double, double) __attribute__((alias("_ZN4vela3powEdd")));
VELA_EXPORT long double powl(long double x, long double y) { return vela::pow(double(x), double(y)); }
// The double result rounds to float once more; the double has about 52
// more bits than needed, so the float result is correctly rounded in
// nearly every case, and overflow and underflow come from that rounding.
VELA_EXPORT float powf(float x, float y) { return float(vela::pow(double(x), double(y))); }
