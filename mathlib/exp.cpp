// exp, exp2, expm1 and the double-double exponential behind pow and exp10.
//
// x = k ln2/N + r with N = 128 and |r| <= ln2/2N: the integer k gives the
// exponent (k / N) and a table index (k mod N), so that
//     e^x = 2^(k/N) e^r = scale (1 + tail) (1 + r + C2 r^2 + ... + C5 r^5),
// where scale + tail is 2^(i/N) to beyond double precision (exp_table).
// k comes from adding 1.5 * 2^52 to x N/ln2, which rounds it to an integer
// held in the low bits; ln2/N is split so that kd * ln2hi/N is exact.
// Results whose exponent leaves the normal range go through
// exp_scale_special, which scales in two steps and, below the normal range,
// rounds once at the subnormal precision.  The kernel itself is in
// mathlib/exp_kernel.h, so that pow can evaluate it inline too.
#include <math.h>
#include "mathlib/data.h"
#include "mathlib/internal.h"
#include "mathlib/exp_kernel.h"

namespace vela {
using namespace expk;
namespace {

constexpr double exp2_shift = 0x1.8p45;     // round_shift / N
constexpr double E1 = 0x1.62e42fefa39efp-1, E2 = 0x1.ebfbdff82c424p-3;
constexpr double E3 = 0x1.c6b08d70cf4b5p-5, E4 = 0x1.3b2abd24650ccp-7;
constexpr double E5 = 0x1.5d7e09b4e3a84p-10;

// Exponent field of 2^-7, below which expm1 sums its series
// 1/2! + x/3! + ... + x^6/8!.
constexpr uint32_t small_top = 0x3f8;
constexpr double expm1_series[7] = {
    0.5, 0x1.5555555555555p-3, 0x1.5555555555555p-5, 0x1.1111111111111p-7,
    0x1.6c16c16c16c17p-10, 0x1.a01a01a01a01ap-13, 0x1.a01a01a01a01ap-16,
};

} // namespace

// scale (1 + tmp) when 2^(k/N) is outside the normal range.  sbits holds
// the bits of scale with the exponent of k (which may have wrapped); ki's
// bit 31 is the sign of k.
double exp_scale_special(double tmp, uint64_t sbits, uint64_t ki)
{
    if (!(ki & 0x80000000)) {
        // k > 0: scale by 2^1009 at the end; the product may overflow.
        sbits -= 1009ull << 52;
        double scale = asdouble(sbits);
        return 0x1p1009 * (scale + scale * tmp);
    }
    // k < 0: scale by 2^-1022 at the end.
    sbits += 1022ull << 52;
    double scale = asdouble(sbits);
    double y = scale + scale * tmp;
    if (__builtin_fabs(y) < 1.0) {
        // The result is subnormal: round y to its final precision in one
        // step by adding 1 (the unit that becomes 2^-1022), so that the
        // last multiplication is exact and no double rounding occurs.
        double one = y < 0 ? -1.0 : 1.0;
        double lo = scale - y + scale * tmp;
        double hi = one + y;
        lo = one - hi + y + lo;
        y = (hi + lo) - one;
        if (y == 0)
            y = asdouble(sbits & 0x8000000000000000ull);
        force_eval(opaque(0x1p-1022) * 0x1p-1022);  // underflow
    }
    return 0x1p-1022 * y;
}

double exp_dd(double x, double xtail, uint64_t sign)
{
    return exp_body<true>(x, xtail, sign, *constants(&exp_constants), exp_table);
}

namespace {

// |x| < 2^-54 or |x| >= 512, out of line so that the common path uses no
// other constant than its two tables.
__attribute__((noinline)) double exp_outside(double x, uint32_t abstop)
{
    if (abstop < tiny_top)
        return 1.0 + x;  // inexact, and rounds the right way
    if (abstop >= big_top) {
        if (asuint64(x) == asuint64(-__builtin_inf()))
            return 0.0;
        if (abstop == 0x7ff)
            return 1.0 + x;  // NaN or +infinity
        return (asuint64(x) >> 63) ? underflow(0) : overflow(0);
    }
    return exp_body<false>(x, 0.0, 0, *constants(&exp_constants), exp_table);
}

} // namespace

double exp(double x)
{
    uint32_t abstop = (high_word_kept(x) >> 20) & 0x7ff;
    if (VELA_UNLIKELY(abstop - tiny_top >= scale_top - tiny_top))
        return exp_outside(x, abstop);
    const ExpConstants *k;
    const uint64_t *table;
    local_addresses(exp_constants, exp_table[0], &k, &table);
    return exp_body<false, true>(x, 0.0, 0, *k, table);
}

double exp2(double x)
{
    uint32_t abstop = top12(x) & 0x7ff;
    bool special = false;
    if (VELA_UNLIKELY(abstop - tiny_top >= scale_top - tiny_top)) {
        if (abstop < tiny_top)
            return 1.0 + x;
        if (abstop >= big_top) {
            if (asuint64(x) == asuint64(-__builtin_inf()))
                return 0.0;
            if (abstop == 0x7ff)
                return 1.0 + x;
            if (!(asuint64(x) >> 63))
                return overflow(0);
            if (x <= -1075.0)
                return underflow(0);
        }
        // Beyond +-928 the exponent of 2^(k/N) may leave the normal range.
        special = (asuint64(x) << 1) > (asuint64(928.0) << 1);
    }
    double kd = x + exp2_shift;
    uint64_t ki = asuint64(kd);
    kd -= exp2_shift;
    double r = x - kd;  // exact
    uint64_t idx = 2 * (ki % table_size);
    uint64_t top = ki << (52 - table_bits);
    double tail = asdouble(exp_table[idx]);
    uint64_t sbits = exp_table[idx + 1] + top;
    double r2 = r * r;
    double tmp = tail + r * E1 + r2 * (E2 + r * E3) + r2 * r2 * (E4 + r * E5);
    if (VELA_UNLIKELY(special)) {
        if (!(ki & 0x80000000)) {
            sbits -= 1ull << 52;
            double scale = asdouble(sbits);
            return 2 * (scale + scale * tmp);
        }
        return exp_scale_special(tmp, sbits, ki);
    }
    double scale = asdouble(sbits);
    return scale + scale * tmp;
}

// e^x - 1 = (scale - 1) + scale tmp: scale - 1 is exact while scale is
// within a factor of two of 1, and for k = 0 the result is tmp itself, so
// small arguments lose nothing to cancellation.
double expm1(double x)
{
    uint64_t ix = asuint64(x);
    uint32_t abstop = top12(x) & 0x7ff;
    if (VELA_UNLIKELY(abstop < tiny_top)) {
        // x + x^2/2 in one rounding: right in every mode, and raises
        // underflow for a subnormal x.
        return (ix << 1) ? __builtin_fma(x, 0.5 * x, x) : x;
    }
    if (abstop < small_top) {
        // |x| < 2^-7: the Taylor series to x^8 (truncation below 2^-67
        // relative).  The exponential's polynomial is accurate relative to
        // 1, not to a result this small, and k, which the directed modes
        // may round to 0 up to |x| = ln2/N, is at least 1 beyond.
        double p = expm1_series[6];
        for (int i = 5; i >= 0; i--)
            p = expm1_series[i] + x * p;
        return __builtin_fma(x, x * p, x);
    }
    if (VELA_UNLIKELY(abstop >= 0x408)) {  // |x| >= 512
        if (ix == asuint64(-__builtin_inf()))
            return -1.0;
        if (abstop == 0x7ff)
            return x + x;
        if (ix >> 63)
            return opaque(0x1p-1000) - 1.0;  // -1, inexact
        return exp(x);  // 1 is far below the last place
    }
    // k must be the nearest integer in every rounding mode: the
    // polynomial holds to the accuracy needed here only for |r| <= ln2/2N.
    double z = x * n_over_ln2;
    double kd = z + round_shift - round_shift;
    if (z - kd > 0.5)
        kd += 1.0;
    else if (z - kd < -0.5)
        kd -= 1.0;
    uint64_t ki = asuint64(kd + round_shift);
    double r = x + kd * neg_ln2_hi_n + kd * neg_ln2_lo_n;
    uint64_t idx = 2 * (ki % table_size);
    uint64_t top = ki << (52 - table_bits);
    double tail = asdouble(exp_table[idx]);
    double scale = asdouble(exp_table[idx + 1] + top);
    double r2 = r * r;
    double tmp = tail + r + r2 * (C2 + r * C3) + r2 * r2 * (C4 + r * C5);
    if (x > 2.0)
        return scale + (scale * tmp - 1.0);
    // scale - 1 is exact only while scale >= 1/2: keep its rounding error.
    double hi = scale - 1.0;
    double lo = scale - (hi + 1.0);
    return hi + (lo + scale * tmp);
}

} // namespace vela

// The public names are the internal functions themselves: no branch
// from one to the other.
VELA_EXPORT double exp(double) __attribute__((alias("_ZN4vela3expEd")));
VELA_EXPORT long double expl(long double x) { return vela::exp(double(x)); }
VELA_EXPORT double exp2(double) __attribute__((alias("_ZN4vela4exp2Ed")));
VELA_EXPORT long double exp2l(long double x) { return vela::exp2(double(x)); }
VELA_EXPORT double expm1(double x) { return vela::expm1(x); }
VELA_EXPORT long double expm1l(long double x) { return vela::expm1(double(x)); }
