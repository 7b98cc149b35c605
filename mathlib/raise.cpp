// The routines that produce exceptional results.  Each result comes from a
// real operation on values passed through memory, so the operation runs at
// run time, raises exactly its own flags and rounds in the current mode
// (an overflow in round-toward-zero gives the largest finite value, as the
// standard requires).
#include "mathlib/internal.h"

namespace vela {

double divzero(uint32_t sign)
{
    volatile double num = sign ? -1.0 : 1.0, den = 0.0;
    return num / den;
}

float divzerof(uint32_t sign)
{
    volatile float num = sign ? -1.0f : 1.0f, den = 0.0f;
    return num / den;
}

double invalid(double x)
{
    volatile double v = x;
    double d = v - v;
    return d / d;
}

float invalidf(float x)
{
    volatile float v = x;
    float d = v - v;
    return d / d;
}

namespace {

// y * y with the sign requested: one operand negated when sign is set.
double square_with_sign(uint32_t sign, double y)
{
    volatile double v = sign ? -y : y;
    return v * y;
}

float square_with_signf(uint32_t sign, float y)
{
    volatile float v = sign ? -y : y;
    return v * y;
}

} // namespace

double overflow(uint32_t sign) { return square_with_sign(sign, 0x1p769); }
double underflow(uint32_t sign) { return square_with_sign(sign, 0x1p-767); }
float overflowf(uint32_t sign) { return square_with_signf(sign, 0x1p97f); }
float underflowf(uint32_t sign) { return square_with_signf(sign, 0x1p-95f); }

// A signalling NaN has the top significand bit clear.
bool is_signalling(double x)
{
    uint64_t u = asuint64(x);
    return (u & 0x7ff8000000000000ull) == 0x7ff0000000000000ull && (u & 0x000fffffffffffffull);
}

bool is_signallingf(float x)
{
    uint32_t u = asuint(x);
    return (u & 0x7fc00000) == 0x7f800000 && (u & 0x007fffff);
}

} // namespace vela
