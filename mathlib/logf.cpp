// logf in double: x = 2^k z, z = c (1 + r) with c from logf_table, and
// log1p(r) by a degree-4 polynomial; one rounding to float at the end.
#include <math.h>
#include "mathlib/data.h"
#include "mathlib/internal.h"
#include "mathlib/local_address.h"

namespace vela {
namespace {

constexpr uint32_t off = 0x3f330000;
// The bits of 0x1.e6p-1 and the width of subintervals 8 to 10 (bits
// 19..22 of ix - off) for k = 0.
constexpr uint32_t near1_lo = off + (8u << 19), near1_size = 3u << 19;
// -1/2, 1/3, ..., -1/10: log1p(r) = r + r^2 (log1p_series[0] + r ...).
constexpr double log1p_series[9] = {
    -0.5, 0x1.5555555555555p-2, -0.25, 0x1.999999999999ap-3, -0x1.5555555555555p-3,
    0x1.2492492492492p-3, -0.125, 0x1.c71c71c71c71cp-4, -0x1.999999999999ap-4,
};
constexpr double ln2 = 0x1.62e42fefa39efp-1;
constexpr double A0 = -0x1.00ea348b88334p-2, A1 = 0x1.5575b0be00b6ap-2, A2 = -0x1.ffffef20a4123p-2;

// The constants of the main path in one block (one address load).
struct LogfConstants {
    double one, ln2, A0, A1, A2, bias;
};
constexpr LogfConstants logf_constants = {1.0, ln2, A0, A1, A2, int_bias};

} // namespace

namespace {

// The main path, for ix the bits of a positive normal x outside the
// window near 1.
inline float logf_body(uint32_t ix, const LogfConstants &c, const LogfEntry *table)
{
    uint32_t tmp = ix - off;
    uint32_t i = (tmp >> 19) % 16;
    int32_t k = int32_t(tmp) >> 23;
    double z = double(asfloat(ix - (tmp & 0xff800000)));
    const LogfEntry &e = table[i];
    double r = z * e.invc - c.one;
    double y0 = e.logc + int_to_double(k, c.bias) * c.ln2;
    double r2 = r * r;
    double y = c.A1 * r + c.A2;
    y = c.A0 * r2 + y;
    y = y * r2 + (y0 + r);
    return float(y);
}

// 1, zeros, infinities, NaNs, negative and subnormal numbers, and the
// window near 1: out of line, so that the common path uses no other
// constant than its two tables.
__attribute__((noinline)) float logf_outside(float x, uint32_t ix)
{
    if (VELA_UNLIKELY(ix == 0x3f800000))
        return 0.0f;
    if (VELA_UNLIKELY(ix - 0x00800000 >= 0x7f800000 - 0x00800000)) {
        if ((ix << 1) == 0)
            return divzerof(1);
        if (ix == 0x7f800000)
            return x;
        if ((ix >> 31) || (ix << 1) >= 0xff000000)
            return invalidf(x);
        ix = asuint(x * 0x1p23f) - (23u << 23);  // subnormal
    }
    if (VELA_UNLIKELY(ix - near1_lo < near1_size)) {
        // x in [0x1.e6p-1, 0x1.16p+0), subintervals 8 to 10 with k = 0:
        // there log c and r cancel, and the degree-4 polynomial, fitted for
        // the absolute error, would be worth up to 0.4 ulp of the small
        // result.  The series of log1p to r^10 is exact to 2^-38 relative.
        double r = double(x) - 1.0;  // exact
        double p = log1p_series[8];
        for (int j = 7; j >= 0; j--)
            p = log1p_series[j] + r * p;
        return float(r + r * r * p);
    }
    return logf_body(ix, *constants(&logf_constants), logf_table);
}

} // namespace

float logf(float x)
{
    uint32_t ix = asuint(x);
    if (VELA_UNLIKELY(ix - 0x00800000 >= 0x7f800000 - 0x00800000) || VELA_UNLIKELY(ix - near1_lo < near1_size))
        return logf_outside(x, ix);
    const LogfConstants *c;
    const LogfEntry *table;
    local_addresses(logf_constants, logf_table[0], &c, &table);
    return logf_body(ix, *c, table);
}

} // namespace vela

// The public names are the internal functions themselves: no branch
// from one to the other.
VELA_EXPORT float logf(float) __attribute__((alias("_ZN4vela4logfEf")));
