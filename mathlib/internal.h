// Shared pieces of the mathematics subsystem: bit access, the routines
// that produce exceptional results by arithmetic that raises the right
// flags, and the internal entry points one function family offers another.
//
// No function of the subsystem writes errno: exceptional results come from
// the routines below, whose operations are forced through memory so that
// the compiler can neither fold them at build time nor drop them.
#pragma once

#include "runtime/base.h"

namespace vela __attribute__((visibility("hidden"))) {

inline uint64_t asuint64(double x) { return bit_cast<uint64_t>(x); }
inline double asdouble(uint64_t u) { return bit_cast<double>(u); }
inline uint32_t asuint(float x) { return bit_cast<uint32_t>(x); }
inline float asfloat(uint32_t u) { return bit_cast<float>(u); }
// The sign and exponent bits of a double.
inline uint32_t top12(double x) { return uint32_t(asuint64(x) >> 52); }
inline uint32_t high_word(double x) { return uint32_t(asuint64(x) >> 32); }
inline uint32_t low_word(double x) { return uint32_t(asuint64(x)); }

// A value the compiler must treat as unknown: it stays in a register but
// no operation on it can be folded or moved past this point.
template <class T> inline T opaque(T x)
{
    __asm__ volatile("" : "+f"(x));
    return x;
}
// The address of a constant block, hidden from the optimiser so that its
// members are loaded at offsets from one base register: in position-
// independent code each separate constant would cost its own address load.
template <class T> inline const T *constants(const T *p)
{
    __asm__("" : "+r"(p));
    return p;
}
// A 32-bit integer as a double, given the bias 2^52 + 2^31 from a
// constant block: the conversion the compiler would make, without its own
// constant load.
constexpr double int_bias = 0x1.000008p52;  // 2^52 + 2^31
inline double int_to_double(int32_t k, double bias)
{
    return asdouble(0x4330000000000000ull | (uint32_t(k) ^ 0x80000000u)) - bias;
}
// Evaluates x for its side effect on the flags even when unused.
template <class T> inline void force_eval(T x)
{
    volatile T v = x;
    (void)v;
}

// +-infinity from a division by zero: raises divide-by-zero.
double divzero(uint32_t sign);
float divzerof(uint32_t sign);
// (x - x) / (x - x): NaN, raising invalid unless x is a quiet NaN.
double invalid(double x);
float invalidf(float x);
// +-infinity (or the largest finite value in directed rounding) with
// overflow and inexact; +-0 (or the smallest subnormal) with underflow and
// inexact.
double overflow(uint32_t sign);
double underflow(uint32_t sign);
float overflowf(uint32_t sign);
float underflowf(uint32_t sign);
// A raises only the flag of the arithmetic; used where a result is already
// known but the flags of computing it are required.
inline void raise_inexact() { force_eval(opaque(0x1p1000) + 1.0); }
inline void raise_underflow_inexact() { force_eval(opaque(0x1p-1000) * 0x1p-1000); }

// The logarithms' arguments outside [smallest normal, +infinity) (test
// with log_input_special on the bits): true with the result in *res for
// +-0 (-infinity, divide-by-zero), +infinity, negatives and NaN (invalid
// unless quiet); false for a positive subnormal, whose bits *ix are then
// those of x 2^52 with 52 taken off the exponent field.
// Inline, so that the callers' special paths end in tail calls and their
// common paths save no registers for a call.
inline bool log_input_special(uint64_t ix) { return uint32_t(ix >> 48) - 0x0010 >= 0x7ff0 - 0x0010; }

bool is_signalling(double x);
bool is_signallingf(float x);

// Reading and writing the FPSCR (the low word of the 64-bit image).
inline uint32_t fpscr_read()
{
    double d;
    __asm__ volatile("mffs %0" : "=f"(d));
    return low_word(d);
}
inline void fpscr_write(uint32_t v)
{
    double d = asdouble(v);
    __asm__ volatile("mtfsf 255,%0" : : "f"(d) : "memory");
}
// Runs a computation in round-to-nearest whatever the caller's mode, and
// restores the mode (keeping the flags raised meanwhile): for algorithms
// whose error-free transformations hold only when rounding to nearest.
struct NearestRounding {
    uint32_t mode;
    NearestRounding() : mode(fpscr_read() & 3)
    {
        if (mode)
            fpscr_write(fpscr_read() & ~3u);
    }
    ~NearestRounding()
    {
        if (mode)
            fpscr_write((fpscr_read() & ~3u) | mode);
    }
};
inline uint32_t fe_inexact_flag() { return fpscr_read() & 0x02000000; }
inline void fe_clear_inexact() { __asm__ volatile("mtfsb0 6" : : : "memory"); }

// Internal twins of the public functions, for other families to use.
double sqrt(double);
float sqrtf(float);
double fabs(double);
double rint(double);
float rintf(float);
double floor(double);
double trunc(double);
double round(double);
double scalbn(double, int);
float scalbnf(float, int);
int ilogb(double);
double nextafter(double, double);
double exp(double);
double exp2(double);
double log(double);
double log2(double);
double pow(double, double);
float expf(float);
float exp2f(float);
float logf(float);
double expm1(double);
double log1p(double);
double modf(double, double *);
double cos(double);
double sin(double);
double tan(double);
void sincos(double, double *, double *);
float sinf(float);
float cosf(float);
void sincosf(float, float *, float *);

__attribute__((always_inline)) inline bool log_special(double x, uint64_t *ix, double *res)
{
    uint64_t u = asuint64(x);
    uint32_t top = uint32_t(u >> 48);
    if ((u << 1) == 0)
        *res = divzero(1);
    else if (u == asuint64(__builtin_inf()))
        *res = x;
    else if ((top & 0x8000) || (top & 0x7ff0) == 0x7ff0)
        *res = invalid(x);
    else {
        *ix = asuint64(x * 0x1p52) - (52ull << 52);  // subnormal
        return false;
    }
    return true;
}

} // namespace vela
