// log2: the reduction of log with a 64-entry table, log2(c) in place of
// log c, and r/ln2 formed in double-double with a fused product:
//     log2 x = k + log2 c + log2(1 + r).
#include <math.h>
#include "mathlib/consts_data.h"
#include "mathlib/data.h"
#include "mathlib/internal.h"

namespace vela {
namespace {

constexpr uint64_t off = 0x3fe6000000000000;
constexpr uint64_t near1_lo = 0x3feea4af00000000;  // bits of 0x1.ea4afp-1
constexpr uint64_t near1_hi = 0x3ff0b55900000000;  // bits of 0x1.0b559p+0

double log2_near1(double x)
{
    const double *B = log2_poly_near1;
    double r = x - 1.0;  // exact
    double hi = r * inv_ln2_hi;
    double lo = r * inv_ln2_lo + __builtin_fma(r, inv_ln2_hi, -hi);
    double r2 = r * r, r4 = r2 * r2;
    double p = r2 * (B[0] + r * B[1]);
    double y = hi + p;
    lo += hi - y + p;
    lo += r4 * (B[2] + r * B[3] + r2 * (B[4] + r * B[5]) +
                r4 * (B[6] + r * B[7] + r2 * (B[8] + r * B[9] + r2 * B[10])));
    return y + lo;
}

} // namespace

double log2(double x)
{
    uint64_t ix = asuint64(x);
    if (VELA_UNLIKELY(ix - near1_lo < near1_hi - near1_lo)) {
        if (ix == asuint64(1.0))
            return 0.0;
        return log2_near1(x);
    }
    double special;
    if (VELA_UNLIKELY(log_input_special(ix)) && log_special(x, &ix, &special))
        return special;
    uint64_t tmp = ix - off;
    uint64_t i = (tmp >> 46) % 64;
    int64_t k = int64_t(tmp) >> 52;
    double z = asdouble(ix - (tmp & (0xfffull << 52)));
    const LogEntry &e = log2_table[i];
    double p = z * e.invc;
    double plo = __builtin_fma(z, e.invc, -p);
    double r = p - 1.0;
    double t1 = r * inv_ln2_hi;
    double t2 = __builtin_fma(r, inv_ln2_hi, -t1) + r * inv_ln2_lo + plo * inv_ln2_hi;
    const double *A = log2_poly;
    // The square term is evaluated at r, but 1 + r + plo is the true
    // quotient: the cross term 2 r plo of (r + plo)^2, times the leading
    // coefficient, is worth up to 0.06 ulp and goes into the low part.
    t2 += plo * (r * (2 * A[0]));
    double t3 = double(k) + e.logc;  // exact
    double hi = t3 + t1;
    double lo = t3 - hi + t1 + t2 + e.logctail;
    double r2 = r * r, r4 = r2 * r2;
    double q = A[0] + r * A[1] + r2 * (A[2] + r * A[3]) + r4 * (A[4] + r * A[5]);
    return lo + r2 * q + hi;
}

} // namespace vela

VELA_EXPORT double log2(double x) { return vela::log2(x); }
VELA_EXPORT long double log2l(long double x) { return vela::log2(double(x)); }
VELA_EXPORT float log2f(float x) { return float(vela::log2(double(x))); }
