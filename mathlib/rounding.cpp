// Rounding to integral values.
//
// Below 2^52 (2^23 for float), adding and subtracting 2^52 with the sign of
// x rounds x to an integer in the current rounding mode, and raises inexact
// exactly when x was not an integer.  rint is that; floor, ceil, trunc and
// round move the result by one when it lies on the wrong side of x.  A zero
// result takes the sign of x.  Zero, infinities, NaNs and magnitudes at or
// above 2^52 are already integers and return unchanged.
#include <math.h>
#include "mathlib/internal.h"

namespace vela {
namespace {

template <class T> struct Format;
template <> struct Format<double> {
    static constexpr double big = 0x1p52;
    static constexpr int mant = 52;
    static uint32_t biased_exp(double x) { return top12(x) & 0x7ff; }
    static constexpr uint32_t bias = 1023;
    static bool neg(double x) { return asuint64(x) >> 63; }
};
template <> struct Format<float> {
    static constexpr float big = 0x1p23f;
    static constexpr int mant = 23;
    static uint32_t biased_exp(float x) { return (asuint(x) >> 23) & 0xff; }
    static constexpr uint32_t bias = 127;
    static bool neg(float x) { return asuint(x) >> 31; }
};

template <class T> inline bool integral_already(T x)
{
    return Format<T>::biased_exp(x) >= Format<T>::bias + Format<T>::mant;
}

template <class T> inline T copysign_of(T mag, bool neg) { return neg ? -__builtin_fabs(mag) : __builtin_fabs(mag); }

// x rounded to an integer in the current mode; |x| < 2^mant.
template <class T> inline T rint_small(T x)
{
    bool n = Format<T>::neg(x);
    T s = n ? -Format<T>::big : Format<T>::big;
    T y = opaque(opaque(x) + s) - s;
    if (y == 0)
        y = copysign_of(T(0), n);
    return y;
}

template <class T> T rint_t(T x) { return integral_already(x) ? x : rint_small(x); }

template <class T> T floor_t(T x)
{
    if (integral_already(x) || x == 0)
        return x;
    T y = rint_small(x);
    return y > x ? y - 1 : y;
}

template <class T> T ceil_t(T x)
{
    if (integral_already(x) || x == 0)
        return x;
    T y = rint_small(x);
    if (y < x)
        y += 1;
    return y == 0 ? copysign_of(T(0), Format<T>::neg(x)) : y;
}

template <class T> T trunc_t(T x)
{
    if (integral_already(x) || x == 0)
        return x;
    T y = rint_small(x);
    if (x > 0 && y > x)
        y -= 1;
    else if (x < 0 && y < x)
        y += 1;
    return y == 0 ? copysign_of(T(0), Format<T>::neg(x)) : y;
}

// Halfway cases away from zero: x - trunc(x) is exact.
template <class T> T round_t(T x)
{
    if (integral_already(x) || x == 0)
        return x;
    T t = trunc_t(x);
    T d = x - t;
    if (d >= T(0.5))
        t += 1;
    else if (d <= T(-0.5))
        t -= 1;
    return t;
}

template <class T> T nearbyint_t(T x)
{
    uint32_t had_inexact = fe_inexact_flag();
    T y = rint_t(x);
    if (!had_inexact)
        fe_clear_inexact();
    return y;
}

// An integral double to a 64-bit integer; out of range (or NaN) raises
// invalid and gives INT64_MIN, as the conversion instruction would.
int64_t to_int64(double y)
{
    if (!(y >= -0x1p63 && y < 0x1p63)) {
        force_eval(invalid(__builtin_inf()));
        return INT64_MIN;
    }
    uint64_t u = asuint64(y);
    int e = int((u >> 52) & 0x7ff) - 1075;
    if (e < -52)
        return 0;
    uint64_t m = (u & 0x000fffffffffffffull) | 0x0010000000000000ull;
    uint64_t v = e >= 0 ? m << e : m >> -e;
    return (u >> 63) ? -int64_t(v) : int64_t(v);
}

long to_long(double y)
{
    if (!(y >= -0x1p31 && y < 0x1p31)) {
        force_eval(invalid(__builtin_inf()));
        return long(INT32_MIN);
    }
    return long(to_int64(y));
}

} // namespace

double rint(double x) { return rint_t(x); }
float rintf(float x) { return rint_t(x); }
double floor(double x) { return floor_t(x); }
double trunc(double x) { return trunc_t(x); }
double round(double x) { return round_t(x); }

double modf(double x, double *ip)
{
    uint32_t e = top12(x) & 0x7ff;
    if (e >= 1023 + 52) {
        *ip = x;
        if (e == 0x7ff && (asuint64(x) << 12))
            return x;  // NaN
        return copysign_of(0.0, asuint64(x) >> 63);
    }
    // Truncation by masking never raises a flag.
    double i;
    if (e < 1023)
        i = copysign_of(0.0, asuint64(x) >> 63);
    else
        i = asdouble(asuint64(x) & ~(0x000fffffffffffffull >> (e - 1023)));
    *ip = i;
    double f = x - i;
    return copysign_of(f, asuint64(x) >> 63);
}

} // namespace vela

using namespace vela;

VELA_EXPORT double rint(double x) { return rint_t(x); }
VELA_EXPORT float rintf(float x) { return rint_t(x); }
VELA_EXPORT long double rintl(long double x) { return vela::rint(double(x)); }
VELA_EXPORT double nearbyint(double x) { return nearbyint_t(x); }
VELA_EXPORT float nearbyintf(float x) { return nearbyint_t(x); }
VELA_EXPORT long double nearbyintl(long double x) { return nearbyint_t(double(x)); }
VELA_EXPORT double floor(double x) { return floor_t(x); }
VELA_EXPORT float floorf(float x) { return floor_t(x); }
VELA_EXPORT long double floorl(long double x) { return vela::floor(double(x)); }
VELA_EXPORT double ceil(double x) { return ceil_t(x); }
VELA_EXPORT float ceilf(float x) { return ceil_t(x); }
VELA_EXPORT long double ceill(long double x) { return ceil_t(double(x)); }
VELA_EXPORT double trunc(double x) { return trunc_t(x); }
VELA_EXPORT float truncf(float x) { return trunc_t(x); }
VELA_EXPORT long double truncl(long double x) { return vela::trunc(double(x)); }
VELA_EXPORT double round(double x) { return round_t(x); }
VELA_EXPORT float roundf(float x) { return round_t(x); }
VELA_EXPORT long double roundl(long double x) { return vela::round(double(x)); }

VELA_EXPORT long lrint(double x) { return to_long(rint_t(x)); }
VELA_EXPORT long lrintf(float x) { return to_long(double(rint_t(x))); }
VELA_EXPORT long lrintl(long double x) { return to_long(vela::rint(double(x))); }
VELA_EXPORT long long llrint(double x) { return to_int64(rint_t(x)); }
VELA_EXPORT long long llrintf(float x) { return to_int64(double(rint_t(x))); }
VELA_EXPORT long long llrintl(long double x) { return to_int64(vela::rint(double(x))); }
VELA_EXPORT long lround(double x) { return to_long(round_t(x)); }
VELA_EXPORT long lroundf(float x) { return to_long(double(round_t(x))); }
VELA_EXPORT long lroundl(long double x) { return to_long(vela::round(double(x))); }
VELA_EXPORT long long llround(double x) { return to_int64(round_t(x)); }
VELA_EXPORT long long llroundf(float x) { return to_int64(double(round_t(x))); }
VELA_EXPORT long long llroundl(long double x) { return to_int64(vela::round(double(x))); }

VELA_EXPORT double modf(double x, double *ip) { return vela::modf(x, ip); }
VELA_EXPORT long double modfl(long double x, long double *ip)
{
    double i;
    double f = vela::modf(double(x), &i);
    *ip = i;
    return f;
}
VELA_EXPORT float modff(float x, float *ip)
{
    double i;
    float f = float(vela::modf(double(x), &i));
    *ip = float(i);
    return f;
}
