// Functions that take numbers apart and put them together: frexp, ldexp,
// scalbn, ilogb, logb, nextafter, copysign, fabs, fma, fdim, fmax, fmin,
// nan, significand.  They work on the bits; where a result overflows or
// underflows the flags come from a real operation.
#include <math.h>
#include "mathlib/internal.h"

namespace vela {

// Most results here come from editing the sign, exponent and significand fields of the IEEE bits,
// with arithmetic used to round, to quiet a NaN or to raise a flag. The vela functions and the
// templates hold the logic, and the exported C names below are mainly thin wrappers over them.
// Several float forms widen to double, which is exact, and narrow the result. exponent_of is the
// shared step behind ilogb, frexp and logb, and scalbn carries the whole ldexp, scalbln and scalb
// group. No state is kept between calls other than the floating-point flags.
double fabs(double x) { return __builtin_fabs(x); }

// x 2^n, rounded once: steps of 2^1023, and steps of 2^(-1022 + 53) below
// the normal range, so that only the final multiplication rounds.
double scalbn(double x, int n)
{
    double y = x;
    // Example: n = 2000 multiplies by 2^1023 once and leaves 977 for the last factor. After two
    // steps the rest is capped at 1023, which loses nothing: 2^3069 overflows even the smallest
    // subnormal.
    if (n > 1023) {
        y *= 0x1p1023;
        n -= 1023;
        if (n > 1023) {
            y *= 0x1p1023;
            n -= 1023;
            if (n > 1023)
                n = 1023;
        }
    } else if (n < -1022) {
        // The factor is 2^-969 rather than 2^-1022, so a result that ends up subnormal still has
        // its full significand before the last multiplication. With n = -1050 and x = 1.5, y
        // becomes 1.5 2^-969 and n becomes -81.
        y *= 0x1p-1022 * 0x1p53;
        n += 1022 - 53;
        if (n < -1022) {
            y *= 0x1p-1022 * 0x1p53;
            n += 1022 - 53;
            if (n < -1022)
                n = -1022;
        }
    }
    // n now lies in [-1022, 1023], so the biased exponent is 1 to 2046 and the bits form a normal
    // power of two.
    return y * asdouble(uint64_t(0x3ff + n) << 52);
}

// Same scheme as scalbn with float's limits: steps of 2^127 upward and 2^-102 downward, and a last
// factor with biased exponent 1 to 254.
float scalbnf(float x, int n)
{
    float y = x;
    if (n > 127) {
        y *= 0x1p127f;
        n -= 127;
        if (n > 127) {
            y *= 0x1p127f;
            n -= 127;
            if (n > 127)
                n = 127;
        }
    } else if (n < -126) {
        y *= 0x1p-126f * 0x1p24f;
        n += 126 - 24;
        if (n < -126) {
            y *= 0x1p-126f * 0x1p24f;
            n += 126 - 24;
            if (n < -126)
                n = -126;
        }
    }
    return y * asfloat(uint32_t(0x7f + n) << 23);
}

namespace {

// The unbiased exponent of a finite non-zero x, subnormals included.
int exponent_of(uint64_t u)
{
    int e = int((u >> 52) & 0x7ff);
    // The shift drops sign and exponent, so the leading zeros count how far the top set bit lies
    // below bit 51. The smallest subnormal, u = 1, gives 51 zeros and -1074. Zero must be excluded
    // by the caller, as the count is undefined for it.
    if (e == 0)
        return -1022 - (__builtin_clzll(u << 12) + 1) + 1 - 1;
    return e - 1023;
}

} // namespace

int ilogb(double x)
{
    uint64_t u = asuint64(x);
    uint32_t e = uint32_t(u >> 52) & 0x7ff;
    // Shifting out the sign bit lets one test catch both zeros. These inputs have no exponent to
    // return, so invalid is raised along with the special value.
    if (VELA_UNLIKELY(e == 0x7ff || (u << 1) == 0)) {
        force_eval(invalid(__builtin_inf()));
        if ((u << 1) == 0)
            return FP_ILOGB0;
        return (u << 12) ? FP_ILOGBNAN : 0x7fffffff;
    }
    return exponent_of(u);
}

double frexp(double x, int *ep)
{
    uint64_t u = asuint64(x);
    uint32_t e = uint32_t(u >> 52) & 0x7ff;
    if (e == 0x7ff || (u << 1) == 0) {
        *ep = 0;
        // Zeros and infinities come back unchanged with their sign; the addition makes a
        // signalling NaN quiet.
        return x + x;
    }
    // One more than the usual exponent, because the fraction returned is in [0.5, 1): 8 = 0.5 2^4,
    // while exponent_of gives 3.
    int ex = exponent_of(u) + 1;
    *ep = ex;
    // The stored exponent is already right for a subnormal, since exponent_of counts its leading
    // zeros. The scaling only brings the significand into normal position, so that replacing the
    // exponent field works: 2^-1074 gives 0.5 and -1073.
    if (e == 0) {
        // Subnormal: scale up exactly first.
        u = asuint64(x * 0x1p64);
        ex -= 64;
        e = uint32_t(u >> 52) & 0x7ff;
        return asdouble((u & 0x800fffffffffffffull) | (0x3feull << 52));
    }
    return asdouble((u & 0x800fffffffffffffull) | (0x3feull << 52));
}

double nextafter(double x, double y)
{
    if (x != x || y != y)
        return x + y;
    // Returning y rather than x matters for zeros: from +0 toward -0 the result is -0.
    if (x == y)
        return y;
    uint64_t u = asuint64(x);
    if ((u << 1) == 0) {
        // Stepping off zero gives the smallest subnormal with the sign of y; the sign of the zero
        // in x plays no part.
        u = (asuint64(y) & 0x8000000000000000ull) | 1;
    } else if ((x < y) == !(u >> 63)) {
        // Finite values of one sign are ordered like their bits, so adding 1 moves away from zero
        // and subtracting 1 moves toward it. The test is true for a positive x going up and for a
        // negative x going down. A carry out of the significand moves into the next exponent, and
        // from the largest finite value to infinity.
        u++;
    } else {
        u--;
    }
    double r = asdouble(u);
    uint32_t e = uint32_t(u >> 52) & 0x7ff;
    if (e == 0x7ff)
        force_eval(opaque(x) + x);  // overflow, inexact
    else if (e == 0)
        raise_underflow_inexact();
    return r;
}

} // namespace vela

using namespace vela;

VELA_EXPORT double fabs(double x) { return __builtin_fabs(x); }
VELA_EXPORT float fabsf(float x) { return __builtin_fabsf(x); }
// The long double forms convert to double first, so their results have at most double's precision
// and range.
VELA_EXPORT long double fabsl(long double x) { return __builtin_fabs(double(x)); }
VELA_EXPORT double copysign(double x, double y) { return __builtin_copysign(x, y); }
VELA_EXPORT float copysignf(float x, float y) { return __builtin_copysignf(x, y); }
VELA_EXPORT long double copysignl(long double x, long double y) { return __builtin_copysign(double(x), double(y)); }
VELA_EXPORT double fma(double x, double y, double z) { return __builtin_fma(x, y, z); }
VELA_EXPORT float fmaf(float x, float y, float z) { return __builtin_fmaf(x, y, z); }
VELA_EXPORT long double fmal(long double x, long double y, long double z)
{
    return __builtin_fma(double(x), double(y), double(z));
}

// The vela:: prefix is needed: with the using directive, a plain scalbn would be ambiguous between
// this function and the internal one.
VELA_EXPORT double scalbn(double x, int n) { return vela::scalbn(x, n); }
VELA_EXPORT float scalbnf(float x, int n) { return vela::scalbnf(x, n); }
VELA_EXPORT long double scalbnl(long double x, int n) { return vela::scalbn(double(x), n); }
VELA_EXPORT double scalbln(double x, long n)
{
    // Clamping before the cast keeps a 64-bit n from wrapping; 2^32 would otherwise become 0 and
    // return x. The clamp cannot alter a result, because scalbn saturates far earlier.
    return vela::scalbn(x, n > 0x7fffffffL ? 0x7fffffff : n < -0x7fffffffL ? -0x7fffffff : int(n));
}
VELA_EXPORT float scalblnf(float x, long n)
{
    return vela::scalbnf(x, n > 0x7fffffffL ? 0x7fffffff : n < -0x7fffffffL ? -0x7fffffff : int(n));
}
VELA_EXPORT long double scalblnl(long double x, long n)
{
    return vela::scalbn(double(x), n > 0x7fffffffL ? 0x7fffffff : n < -0x7fffffffL ? -0x7fffffff : int(n));
}
VELA_EXPORT double ldexp(double x, int n) { return vela::scalbn(x, n); }
VELA_EXPORT float ldexpf(float x, int n) { return vela::scalbnf(x, n); }
VELA_EXPORT long double ldexpl(long double x, int n) { return vela::scalbn(double(x), n); }

VELA_EXPORT int ilogb(double x) { return vela::ilogb(x); }
// A subnormal float is a normal double, so 2^-149 correctly gives -149.
VELA_EXPORT int ilogbf(float x) { return vela::ilogb(double(x)); }
VELA_EXPORT int ilogbl(long double x) { return vela::ilogb(double(x)); }

namespace vela {
namespace {
double logb_of(double x)
{
    uint64_t u = asuint64(x);
    // The logarithm of zero is a pole: divzero(1) computes -1/0, giving -infinity and the
    // divide-by-zero flag.
    if ((u << 1) == 0)
        return divzero(1);
    if ((u >> 52 & 0x7ff) == 0x7ff)
        return x * x;  // +infinity for either infinity; NaN stays NaN
    // The integer conversion of 0 gives -0 when rounding downward.
    int e = exponent_of(u);
    return e ? double(e) : 0.0;
}
} // namespace
} // namespace vela

VELA_EXPORT double logb(double x) { return vela::logb_of(x); }
VELA_EXPORT float logbf(float x) { return float(vela::logb_of(double(x))); }
VELA_EXPORT long double logbl(long double x) { return vela::logb_of(double(x)); }

VELA_EXPORT double frexp(double x, int *e) { return vela::frexp(x, e); }
VELA_EXPORT float frexpf(float x, int *e) { return float(vela::frexp(double(x), e)); }
VELA_EXPORT long double frexpl(long double x, int *e) { return vela::frexp(double(x), e); }

VELA_EXPORT double significand(double x)
{
    int e;
    // Doubling moves the fraction from [0.5, 1) to [1, 2), so 12 gives 1.5. Zeros, infinities and
    // NaNs pass through frexp and keep their kind.
    return 2 * vela::frexp(x, &e);
}
VELA_EXPORT float significandf(float x)
{
    int e;
    return float(2 * vela::frexp(double(x), &e));
}

VELA_EXPORT double nextafter(double x, double y) { return vela::nextafter(x, y); }
VELA_EXPORT long double nextafterl(long double x, long double y) { return vela::nextafter(double(x), double(y)); }
VELA_EXPORT double nexttoward(double x, long double y) { return vela::nextafter(x, double(y)); }
VELA_EXPORT long double nexttowardl(long double x, long double y) { return vela::nextafter(double(x), double(y)); }

namespace vela {
namespace {
// y stays a double so that a target closer than one float step still sets the direction: from 1
// toward 1 + 2^-40 the result is 1 + 2^-23, where a y rounded to float would equal x.
float nextafter_float(float x, double y)
{
    if (x != x || y != y)
        return float(double(x) + y);
    if (double(x) == y)
        return float(y);
    uint32_t u = asuint(x);
    if ((u << 1) == 0)
        u = (asuint64(y) >> 63 ? 0x80000000u : 0) | 1;
    else if ((double(x) < y) == !(u >> 31))
        u++;
    else
        u--;
    // The flags depend on the result: reaching infinity repeats the overflow as x + x, and a
    // subnormal or zero result underflows through 2^-200, which float cannot hold.
    uint32_t e = (u >> 23) & 0xff;
    if (e == 0xff)
        force_eval(opaque(x) + x);
    else if (e == 0)
        force_eval(opaque(0x1p-100f) * 0x1p-100f);
    return asfloat(u);
}
} // namespace
} // namespace vela

VELA_EXPORT float nextafterf(float x, float y) { return vela::nextafter_float(x, double(y)); }
VELA_EXPORT float nexttowardf(float x, long double y) { return vela::nextafter_float(x, double(y)); }

// fmax and fmin treat a NaN as missing data; of two zeros, fmax prefers +0
// and fmin -0.
namespace vela {
namespace {
template <class T> T fmax_t(T x, T y)
{
    if (x != x)
        return y;
    if (y != y)
        return x;
    // Equal non-zero values are the same number, so the sign test only decides between zeros. When
    // both arguments are NaN, the first test has already returned y, a NaN.
    if (x == y)
        return __builtin_signbit(x) ? y : x;
    return x > y ? x : y;
}
template <class T> T fmin_t(T x, T y)
{
    if (x != x)
        return y;
    if (y != y)
        return x;
    if (x == y)
        return __builtin_signbit(x) ? x : y;
    return x < y ? x : y;
}
template <class T> T fdim_t(T x, T y)
{
    if (x != x || y != y)
        return x + y;
    // The comparison comes first so that two equal infinities give 0 instead of the invalid inf -
    // inf. fdim(5, 3) is 2 and fdim(3, 5) is +0.
    return x > y ? x - y : T(0);
}
} // namespace
} // namespace vela

VELA_EXPORT double fmax(double x, double y) { return vela::fmax_t(x, y); }
VELA_EXPORT float fmaxf(float x, float y) { return vela::fmax_t(x, y); }
VELA_EXPORT long double fmaxl(long double x, long double y) { return vela::fmax_t(double(x), double(y)); }
VELA_EXPORT double fmin(double x, double y) { return vela::fmin_t(x, y); }
VELA_EXPORT float fminf(float x, float y) { return vela::fmin_t(x, y); }
VELA_EXPORT long double fminl(long double x, long double y) { return vela::fmin_t(double(x), double(y)); }
VELA_EXPORT double fdim(double x, double y) { return vela::fdim_t(x, y); }
VELA_EXPORT float fdimf(float x, float y) { return vela::fdim_t(x, y); }
VELA_EXPORT long double fdiml(long double x, long double y) { return vela::fdim_t(double(x), double(y)); }

// nan("n-char-sequence"): a quiet NaN whose payload is the number the
// sequence spells (decimal, 0x hexadecimal or 0 octal), when it is one.
namespace vela {
namespace {
// Any character that is not a digit of the base makes the whole payload 0, as do a null pointer
// and an empty string. "0x1F" gives 31, "017" gives 15, and "08" and "12a" give 0.
uint64_t nan_payload(const char *s)
{
    if (!s)
        return 0;
    unsigned base = 10;
    if (s[0] == '0' && (s[1] == 'x' || s[1] == 'X')) {
        base = 16;
        s += 2;
    } else if (s[0] == '0') {
        base = 8;
    }
    uint64_t v = 0;
    for (; *s; s++) {
        unsigned c = static_cast<unsigned char>(*s), d;
        if (c >= '0' && c <= '9')
            d = c - '0';
        else if ((c | 0x20) >= 'a' && (c | 0x20) <= 'f')
            d = (c | 0x20) - 'a' + 10;
        else
            return 0;
        if (d >= base)
            return 0;
        // A long sequence wraps modulo 2^64, which leaves the low bits kept by the callers exact.
        v = v * base + d;
    }
    return v;
}
} // namespace
} // namespace vela

VELA_EXPORT double nan(const char *s)
{
    // The constant sets the exponent and the quiet bit, and the mask limits the payload to the 51
    // bits below. A zero payload therefore still gives a NaN, not infinity.
    return vela::asdouble(0x7ff8000000000000ull | (vela::nan_payload(s) & 0x0007ffffffffffffull));
}
VELA_EXPORT float nanf(const char *s)
{
    return vela::asfloat(0x7fc00000u | uint32_t(vela::nan_payload(s) & 0x003fffff));
}
VELA_EXPORT long double nanl(const char *s)
{
    return vela::asdouble(0x7ff8000000000000ull | (vela::nan_payload(s) & 0x0007ffffffffffffull));
}

// scalb(x, y): x 2^y for an integral y (the obsolete form of scalbn).  A
// non-integral y is invalid; an infinite y scales to infinity or zero
// (invalid for 0 * 2^inf and inf * 2^-inf).
VELA_EXPORT double scalb(double x, double y)
{
    if (x != x || y != y)
        return x * y;
    if (__builtin_isinf(y)) {
        if (y > 0)
            return x == 0 ? vela::invalid(__builtin_inf()) : x * y;
        // Dividing by +infinity gives a zero with the sign of x.
        return __builtin_isinf(x) ? vela::invalid(__builtin_inf()) : x / -y;
    }
    if (vela::rint(y) != y)
        return vela::invalid(__builtin_inf());
    // The clamp precedes the conversion because a double beyond int's range has no defined int
    // value. 65000 is well past the point where scalbn saturates.
    int n = y > 65000 ? 65000 : y < -65000 ? -65000 : int(y);
    return vela::scalbn(x, n);
}
VELA_EXPORT float scalbf(float x, float y)
{
    if (x != x || y != y)
        return x * y;
    if (__builtin_isinf(y)) {
        if (y > 0)
            return x == 0 ? vela::invalidf(__builtin_inff()) : x * y;
        return __builtin_isinf(x) ? vela::invalidf(__builtin_inff()) : x / -y;
    }
    if (vela::rintf(y) != y)
        return vela::invalidf(__builtin_inff());
    int n = y > 65000 ? 65000 : y < -65000 ? -65000 : int(y);
    return vela::scalbnf(x, n);
}
