// Classification from the exponent field: all ones is NaN (non-zero
// significand) or infinity; zero is zero or subnormal.
#include <math.h>
#include "mathlib/internal.h"

namespace vela {
namespace {

// Decides the class of a floating-point value from its raw bits, so no floating-point comparison
// has to cope with NaN. The exported functions reinterpret their argument as an integer, then call
// the double or float classifier or test the sign and exponent bits directly.
int classify(uint64_t u)
{
    uint32_t e = uint32_t(u >> 52) & 0x7ff;
    uint64_t m = u & 0x000fffffffffffffull;
    if (e == 0x7ff)
        return m ? FP_NAN : FP_INFINITE;
    if (e == 0)
        return m ? FP_SUBNORMAL : FP_ZERO;
    return FP_NORMAL;
}

int classifyf(uint32_t u)
{
    uint32_t e = (u >> 23) & 0xff;
    uint32_t m = u & 0x007fffff;
    if (e == 0xff)
        return m ? FP_NAN : FP_INFINITE;
    if (e == 0)
        return m ? FP_SUBNORMAL : FP_ZERO;
    return FP_NORMAL;
}

} // namespace
} // namespace vela

VELA_EXPORT int __fpclassify(double x) { return vela::classify(vela::asuint64(x)); }
VELA_EXPORT int __fpclassifyf(float x) { return vela::classifyf(vela::asuint(x)); }
VELA_EXPORT int __fpclassifyl(long double x) { return vela::classify(vela::asuint64(double(x))); }
// Reads the bit itself, so -0.0 gives 1 although it compares equal to zero.
VELA_EXPORT int __signbit(double x) { return int(vela::asuint64(x) >> 63); }
VELA_EXPORT int __signbitf(float x) { return int(vela::asuint(x) >> 31); }
VELA_EXPORT int __signbitl(long double x) { return int(vela::asuint64(double(x)) >> 63); }
VELA_EXPORT int finite(double x) { return (vela::top12(x) & 0x7ff) != 0x7ff; }
VELA_EXPORT int finitef(float x) { return (vela::asuint(x) & 0x7f800000) != 0x7f800000; }
VELA_EXPORT int isinff(float x)
{
    uint32_t u = vela::asuint(x);
    // Masking the sign lets one comparison match both infinities; 0xff800000 then gives -1.
    return (u & 0x7fffffff) == 0x7f800000 ? (u >> 31 ? -1 : 1) : 0;
}
// With the sign masked, NaNs are the patterns above infinity: 0x7fc00000 passes, 0x7f800000 does
// not.
VELA_EXPORT int isnanf(float x) { return (vela::asuint(x) & 0x7fffffff) > 0x7f800000; }
VELA_ALIAS(finite, __finite);
VELA_ALIAS(finitef, __finitef);
