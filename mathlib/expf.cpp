// expf and exp2f, evaluated in double: x = k/32 + r (in units of log2),
// 2^(k/32) from expf_table with the exponent of k added to its bits, and a
// degree-3 polynomial for 2^r; one final rounding to float.
#include <math.h>
#include "mathlib/data.h"
#include "mathlib/internal.h"
#include "mathlib/local_address.h"

namespace vela {
namespace {

constexpr double round_shift = 0x1.8p52;
constexpr double exp2f_shift = 0x1.8p47;  // round_shift / 32
constexpr double n_over_ln2 = 0x1.71547652b82fep+5;
// 2^r ~ 1 + P2 r + P1 r^2 + P0 r^3, r in units of log2; for expf the same
// scaled by powers of ln2/32, r in units of ln2/32.
constexpr double exp2f_P0 = 0x1.c6af84b912394p-5, exp2f_P1 = 0x1.ebfce50fac4f3p-3,
                 exp2f_P2 = 0x1.62e42ff0c52d6p-1;
constexpr double expf_P0 = 0x1.c6af84b912394p-20, expf_P1 = 0x1.ebfce50fac4f3p-13,
                 expf_P2 = 0x1.62e42ff0c52d6p-6;

// One constant block per function: a single address load in PIC code.
struct ExpfConstants {
    double scale, shift, p0, p1, p2, one;
};
constexpr ExpfConstants expf_constants = {n_over_ln2, round_shift, expf_P0, expf_P1, expf_P2, 1.0};
constexpr ExpfConstants exp2f_constants = {1.0, exp2f_shift, exp2f_P0, exp2f_P1, exp2f_P2, 1.0};

inline float finish(double r, uint64_t ki, const ExpfConstants &k, const uint64_t *table)
{
    uint64_t t = table[ki % 32] + (ki << 47);
    double s = asdouble(t);
    double z = k.p0 * r + k.p1;
    double r2 = r * r;
    double y = k.p2 * r + k.one;
    y = z * r2 + y;
    return float(y * s);
}

} // namespace

namespace {

inline float expf_body(float x, const ExpfConstants &k, const uint64_t *table)
{
    double z = k.scale * double(x);
    double kd = z + k.shift;
    uint64_t ki = asuint64(kd);
    kd -= k.shift;
    return finish(z - kd, ki, k, table);
}

// |x| >= 88, out of line so that the common path uses no other constant
// than its two tables.
__attribute__((noinline)) float expf_outside(float x, uint32_t abstop)
{
    if (asuint(x) == asuint(-__builtin_inff()))
        return 0.0f;
    if (abstop >= 0x7f8)
        return x + x;
    if (x > 0x1.62e42ep6f)
        return overflowf(0);
    if (x < -0x1.9fe368p6f)
        return underflowf(0);
    return expf_body(x, *constants(&expf_constants), expf_table);
}

} // namespace

float expf(float x)
{
    uint32_t abstop = (asuint(x) >> 20) & 0x7ff;
    if (VELA_UNLIKELY(abstop >= 0x42b))  // |x| >= 88
        return expf_outside(x, abstop);
    const ExpfConstants *k;
    const uint64_t *table;
    local_addresses(expf_constants, expf_table[0], &k, &table);
    return expf_body(x, *k, table);
}

float exp2f(float x)
{
    uint32_t abstop = (asuint(x) >> 20) & 0x7ff;
    if (VELA_UNLIKELY(abstop >= 0x430)) {  // |x| >= 128
        if (asuint(x) == asuint(-__builtin_inff()))
            return 0.0f;
        if (abstop >= 0x7f8)
            return x + x;
        if (!(asuint(x) >> 31))
            return overflowf(0);
        if (x <= -150.0f)
            return underflowf(0);
    }
    const ExpfConstants &k = *constants(&exp2f_constants);
    double kd = double(x) + k.shift;
    uint64_t ki = asuint64(kd);
    kd -= k.shift;
    return finish(double(x) - kd, ki, k, expf_table);
}

} // namespace vela

// The public names are the internal functions themselves: no branch
// from one to the other.
VELA_EXPORT float expf(float) __attribute__((alias("_ZN4vela4expfEf")));
VELA_EXPORT float exp2f(float) __attribute__((alias("_ZN4vela5exp2fEf")));
VELA_EXPORT float expm1f(float x) { return float(vela::expm1(double(x))); }
