// log: x = 2^k z with z in [0x1.6p-1, 0x1.6p+0), z = c (1 + r) with c
// from log_table, so that
//     log x = k ln2 + log c + log1p(r),   |r| < 2^-8.
// z invc - 1 is computed exactly as r plus a tail by one fused product.
// k ln2_hi + head(log c) is exact (both are on a coarse grid), so the sum
// with r is collected as hi + lo with only one rounding that matters.
// Near 1 the table is not used: log1p(x - 1) is a longer polynomial whose
// square term is formed exactly.
#include <math.h>
#include "mathlib/data.h"
#include "mathlib/internal.h"
#include "mathlib/local_address.h"

namespace vela {
namespace {

constexpr uint64_t off = 0x3fe6000000000000;  // bits of 0x1.6p-1
constexpr double ln2_hi = 0x1.62e42fefa3800p-1, ln2_lo = 0x1.ef35793c7673p-45;
constexpr uint64_t near1_lo = 0x3fee000000000000;  // bits of 1 - 2^-4
constexpr uint64_t near1_hi = 0x3ff1090000000000;  // bits of 1 + 0x1.09p-4

double log_near1(double x)
{
    const double *B = log_poly_near1;
    double r = x - 1.0;  // exact
    double r2 = r * r, r3 = r * r2;
    double y = r3 * (B[0] + r * B[1] + r2 * B[2] +
                     r3 * (B[3] + r * B[4] + r2 * B[5] + r3 * (B[6] + r * B[7] + r2 * B[8] + r3 * B[9])));
    // r - r^2/2 with r^2 exact: split r into 26 high bits and the rest.
    double w = r * 0x1p27;
    double rhi = r + w - w;
    double rlo = r - rhi;
    w = rhi * rhi * -0.5;
    double hi = r + w;
    double lo = r - hi + w;
    lo += -0.5 * rlo * (rhi + r);
    y += lo;
    return y + hi;
}

// The constants of the main path in one block (one address load).
struct LogConstants {
    double one, ln2_hi, ln2_lo, neg_half, bias;
};
constexpr LogConstants log_constants = {1.0, ln2_hi, ln2_lo, -0.5, int_bias};

} // namespace

namespace {

// The main path, for ix the bits of a positive normal x outside the
// window near 1.
inline double log_body(uint64_t ix, const LogConstants &c, const LogEntry *table, const double *A)
{
    // off has nothing in the low word: the reduction is done on the high
    // word alone.
    uint32_t high = uint32_t(ix >> 32), tmp = high - uint32_t(off >> 32);
    uint32_t i = (tmp >> 13) % 128;
    int32_t k = int32_t(tmp) >> 20;
    double z = asdouble(uint64_t(high - (tmp & 0xfff00000)) << 32 | uint32_t(ix));
    const LogEntry &e = table[i];
    double p = z * e.invc;
    double plo = __builtin_fma(z, e.invc, -p);
    double r = p - c.one;  // r + plo = z invc - 1 exactly
    double kd = int_to_double(k, c.bias);
    double w = kd * c.ln2_hi + e.logc;  // exact
    double hi = w + r;
    double lo = w - hi + r + (kd * c.ln2_lo + e.logctail + (plo - plo * r));
    double r2 = r * r;
    double y = lo + r2 * c.neg_half + r2 * r * (A[0] + r * A[1] + r2 * (A[2] + r * A[3])) + hi;
    return y;
}

// The window near 1 and the special inputs, out of line so that the common
// path uses no other constant than its tables.
__attribute__((noinline)) double log_outside(double x, uint64_t ix)
{
    if (ix - near1_lo < near1_hi - near1_lo) {
        if (ix == asuint64(1.0))
            return 0.0;
        return log_near1(x);
    }
    double special;
    if (log_special(x, &ix, &special))
        return special;
    return log_body(ix, *constants(&log_constants), log_table, log_poly);
}

} // namespace

double log(double x)
{
    uint64_t ix = asuint64(x);
    if (VELA_UNLIKELY(ix - near1_lo < near1_hi - near1_lo) || VELA_UNLIKELY(log_input_special(ix)))
        return log_outside(x, ix);
    const LogConstants *c;
    const LogEntry *table;
    const double *A;
    local_addresses(log_constants, log_table[0], log_poly[0], &c, &table, &A);
    return log_body(ix, *c, table, A);
}

} // namespace vela

// The public names are the internal functions themselves: no branch
// from one to the other.
VELA_EXPORT double log(double) __attribute__((alias("_ZN4vela3logEd")));
VELA_EXPORT long double logl(long double x) { return vela::log(double(x)); }
