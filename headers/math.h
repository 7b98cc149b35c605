/* <math.h>: the real mathematical functions.
 *
 * long double has the format of double on this target, so every function
 * with an l suffix computes exactly what its double twin computes.  Errors
 * are reported through the floating-point exception flags only
 * (math_errhandling is MATH_ERREXCEPT): no function here writes errno. */
#ifndef _MATH_H
#define _MATH_H

#include <features.h>

__VELA_BEGIN_DECLS

typedef float float_t;
/* Both types are as wide as their names because FLT_EVAL_METHOD is 0 in <float.h>: expressions are
   evaluated in their own type. */
typedef double double_t;

#if defined(__GNUC__)
# define HUGE_VAL  __builtin_huge_val()
# define HUGE_VALF __builtin_huge_valf()
# define HUGE_VALL __builtin_huge_vall()
/* INFINITY and NAN have type float; widening keeps them intact, so one macro serves every
   precision. */
# define INFINITY  __builtin_inff()
# define NAN       __builtin_nanf("")
#else
/* The product would be 1e600, past the double limit of about 1.8e308, so it overflows to infinity. */
# define HUGE_VAL  (1e300 * 1e300)
# define HUGE_VALF ((float)HUGE_VAL)
# define HUGE_VALL ((long double)HUGE_VAL)
# define INFINITY  HUGE_VALF
# define NAN       (0.0f / 0.0f)
#endif

/* The order matters: the fallback isfinite tests for a class above FP_INFINITE, so zero, subnormal
   and normal must stay greater than 1. */
#define FP_NAN       0
#define FP_INFINITE  1
#define FP_ZERO      2
#define FP_SUBNORMAL 3
#define FP_NORMAL    4

/* fmaf and fma are single instructions on this processor. */
#define FP_FAST_FMA  1
/* Tells programs that the fused call, which rounds once, is about as fast as a separate multiply
   and add. */
#define FP_FAST_FMAF 1
#define FP_FAST_FMAL 1

/* -INT_MAX, as programs built for this target's ABI expect. */
#define FP_ILOGB0   (-2147483647)
/* Equals INT_MAX, which ilogb also gives for infinity, so the result alone does not identify a
   NaN. */
#define FP_ILOGBNAN 2147483647

/* Bits to test against math_errhandling: here 2 & MATH_ERRNO is 0. */
#define MATH_ERRNO     1
#define MATH_ERREXCEPT 2
#define math_errhandling MATH_ERREXCEPT

int __fpclassify(double) __VELA_NOEXCEPT;
int __fpclassifyf(float) __VELA_NOEXCEPT;
int __fpclassifyl(long double) __VELA_NOEXCEPT;
int __signbit(double) __VELA_NOEXCEPT;
int __signbitf(float) __VELA_NOEXCEPT;
int __signbitl(long double) __VELA_NOEXCEPT;

#if defined(__GNUC__)
/* The builtin takes the class codes in its own order, which differs from the numeric order above;
   swapping two would mislabel values. */
# define fpclassify(x) \
    __builtin_fpclassify(FP_NAN, FP_INFINITE, FP_NORMAL, FP_SUBNORMAL, FP_ZERO, x)
# define isfinite(x) __builtin_isfinite(x)
/* Gives 1 or -1 by sign, where the fallback gives 1 for both infinities, so compare the result
   with 0. */
# define isinf(x)    __builtin_isinf_sign(x)
# define isnan(x)    __builtin_isnan(x)
# define isnormal(x) __builtin_isnormal(x)
# define signbit(x)  __builtin_signbit(x)
/* Unlike the plain operators, these raise no invalid flag for a quiet NaN; an ordered comparison
   with one is simply false. */
# define isgreater(x, y)      __builtin_isgreater(x, y)
# define isgreaterequal(x, y) __builtin_isgreaterequal(x, y)
# define isless(x, y)         __builtin_isless(x, y)
# define islessequal(x, y)    __builtin_islessequal(x, y)
# define islessgreater(x, y)  __builtin_islessgreater(x, y)
# define isunordered(x, y)    __builtin_isunordered(x, y)
#else
/* Chosen by size: anything not as small as float takes the double path, which also serves long
   double because the formats match. */
# define fpclassify(x) (sizeof(x) == sizeof(float) ? __fpclassifyf(x) : __fpclassify(x))
# define isfinite(x)   (fpclassify(x) > FP_INFINITE)
# define isinf(x)      (fpclassify(x) == FP_INFINITE)
# define isnan(x)      (fpclassify(x) == FP_NAN)
# define isnormal(x)   (fpclassify(x) == FP_NORMAL)
# define signbit(x)    (sizeof(x) == sizeof(float) ? __signbitf(x) : __signbit(x))
/* Tested first by the macros below, so that && stops before an operator sees a NaN. Arguments are
   expanded more than once and must have no side effects. */
# define isunordered(x, y)    (isnan(x) || isnan(y))
# define isgreater(x, y)      (!isunordered(x, y) && (x) > (y))
# define isgreaterequal(x, y) (!isunordered(x, y) && (x) >= (y))
# define isless(x, y)         (!isunordered(x, y) && (x) < (y))
# define islessequal(x, y)    (!isunordered(x, y) && (x) <= (y))
# define islessgreater(x, y)  (!isunordered(x, y) && ((x) < (y) || (x) > (y)))
#endif

/* Each function in three precisions: double, float (f), long double (l). */
#define __VELA_MATH1(name) \
    double name(double) __VELA_NOEXCEPT; \
    float name##f(float) __VELA_NOEXCEPT; \
    long double name##l(long double) __VELA_NOEXCEPT;
/* Pasting adds the suffixes: pow declares pow, powf and powl. */
#define __VELA_MATH2(name) \
    double name(double, double) __VELA_NOEXCEPT; \
    float name##f(float, float) __VELA_NOEXCEPT; \
    long double name##l(long double, long double) __VELA_NOEXCEPT;

/* No semicolons follow these uses because the macro bodies end their own declarations. */
__VELA_MATH1(acos)
__VELA_MATH1(asin)
__VELA_MATH1(atan)
__VELA_MATH2(atan2)
__VELA_MATH1(cos)
__VELA_MATH1(sin)
__VELA_MATH1(tan)
__VELA_MATH1(acosh)
__VELA_MATH1(asinh)
__VELA_MATH1(atanh)
__VELA_MATH1(cosh)
__VELA_MATH1(sinh)
__VELA_MATH1(tanh)
__VELA_MATH1(exp)
__VELA_MATH1(exp2)
__VELA_MATH1(expm1)
__VELA_MATH1(log)
__VELA_MATH1(log10)
__VELA_MATH1(log1p)
__VELA_MATH1(log2)
__VELA_MATH1(logb)
__VELA_MATH1(cbrt)
__VELA_MATH1(fabs)
__VELA_MATH2(hypot)
__VELA_MATH2(pow)
__VELA_MATH1(sqrt)
__VELA_MATH1(erf)
__VELA_MATH1(erfc)
__VELA_MATH1(lgamma)
__VELA_MATH1(tgamma)
__VELA_MATH1(ceil)
__VELA_MATH1(floor)
__VELA_MATH1(nearbyint)
__VELA_MATH1(rint)
__VELA_MATH1(round)
__VELA_MATH1(trunc)
__VELA_MATH2(fmod)
__VELA_MATH2(remainder)
__VELA_MATH2(copysign)
__VELA_MATH2(nextafter)
__VELA_MATH2(fdim)
__VELA_MATH2(fmax)
__VELA_MATH2(fmin)

double frexp(double, int *) __VELA_NOEXCEPT;
/* The fraction lies in [0.5, 1): 8 gives 0.5 and stores 4. Zero gives zero and stores 0. */
float frexpf(float, int *) __VELA_NOEXCEPT;
long double frexpl(long double, int *) __VELA_NOEXCEPT;
/* Counts the exponent for a significand in [1, 2), one less than frexp stores: 8 gives 3. */
int ilogb(double) __VELA_NOEXCEPT;
int ilogbf(float) __VELA_NOEXCEPT;
int ilogbl(long double) __VELA_NOEXCEPT;
/* Multiplies by a power of two: 0.75 with 4 gives 12. scalbn does the same because the radix is 2. */
double ldexp(double, int) __VELA_NOEXCEPT;
float ldexpf(float, int) __VELA_NOEXCEPT;
long double ldexpl(long double, int) __VELA_NOEXCEPT;
double scalbn(double, int) __VELA_NOEXCEPT;
float scalbnf(float, int) __VELA_NOEXCEPT;
long double scalbnl(long double, int) __VELA_NOEXCEPT;
/* long is 32 bits here, like int, so this form accepts no wider range of exponents than scalbn. */
double scalbln(double, long) __VELA_NOEXCEPT;
float scalblnf(float, long) __VELA_NOEXCEPT;
long double scalblnl(long double, long) __VELA_NOEXCEPT;
/* Both parts keep the argument's sign: -3.25 returns -0.25 and stores -3. */
double modf(double, double *) __VELA_NOEXCEPT;
float modff(float, float *) __VELA_NOEXCEPT;
long double modfl(long double, long double *) __VELA_NOEXCEPT;
/* The quotient is rounded to nearest, and its sign and low bits are stored: for 7 and 4, 1.75
   becomes 2, so the result is -1. */
double remquo(double, double, int *) __VELA_NOEXCEPT;
float remquof(float, float, int *) __VELA_NOEXCEPT;
long double remquol(long double, long double, int *) __VELA_NOEXCEPT;
double nan(const char *) __VELA_NOEXCEPT;
float nanf(const char *) __VELA_NOEXCEPT;
long double nanl(const char *) __VELA_NOEXCEPT;
/* The second argument gives just the direction; the step is one unit in the type of the first. */
double nexttoward(double, long double) __VELA_NOEXCEPT;
float nexttowardf(float, long double) __VELA_NOEXCEPT;
long double nexttowardl(long double, long double) __VELA_NOEXCEPT;
double fma(double, double, double) __VELA_NOEXCEPT;
float fmaf(float, float, float) __VELA_NOEXCEPT;
long double fmal(long double, long double, long double) __VELA_NOEXCEPT;
/* Uses the current rounding mode, so 2.5 gives 2 under round to nearest. lround sends halves away
   from zero in any mode and gives 3. */
long lrint(double) __VELA_NOEXCEPT;
long lrintf(float) __VELA_NOEXCEPT;
long lrintl(long double) __VELA_NOEXCEPT;
long lround(double) __VELA_NOEXCEPT;
long lroundf(float) __VELA_NOEXCEPT;
long lroundl(long double) __VELA_NOEXCEPT;
#ifdef __VELA_HAVE_LLONG
/* Covers results beyond a 32-bit long: 3000000000.0 fits here but not in lrint. */
long long llrint(double) __VELA_NOEXCEPT;
long long llrintf(float) __VELA_NOEXCEPT;
long long llrintl(long double) __VELA_NOEXCEPT;
long long llround(double) __VELA_NOEXCEPT;
long long llroundf(float) __VELA_NOEXCEPT;
long long llroundl(long double) __VELA_NOEXCEPT;
#endif

#if defined(_DEFAULT_SOURCE) || defined(_XOPEN_SOURCE) || defined(_GNU_SOURCE)
# define M_E        2.7182818284590452354
# define M_LOG2E    1.4426950408889634074
# define M_LOG10E   0.43429448190325182765
# define M_LN2      0.69314718055994530942
# define M_LN10     2.30258509299404568402
# define M_PI       3.14159265358979323846
# define M_PI_2     1.57079632679489661923
# define M_PI_4     0.78539816339744830962
# define M_1_PI     0.31830988618379067154
# define M_2_PI     0.63661977236758134308
# define M_2_SQRTPI 1.12837916709551257390
# define M_SQRT2    1.41421356237309504880
# define M_SQRT1_2  0.70710678118654752440

/* Receives the sign of the gamma function from lgamma, so read it before another call replaces it.
   lgamma_r stores the sign through its pointer instead. */
extern int signgam;

double j0(double) __VELA_NOEXCEPT;
double j1(double) __VELA_NOEXCEPT;
/* The int is the order: order 0 is j0 and order 1 is j1. */
double jn(int, double) __VELA_NOEXCEPT;
double y0(double) __VELA_NOEXCEPT;
double y1(double) __VELA_NOEXCEPT;
double yn(int, double) __VELA_NOEXCEPT;
#endif

#if defined(_DEFAULT_SOURCE) || defined(_GNU_SOURCE)
/* The largest finite float, equal to FLT_MAX, and not infinity like HUGE_VAL. */
# define HUGE 3.40282346638528859812e+38F

int finite(double) __VELA_NOEXCEPT;
int finitef(float) __VELA_NOEXCEPT;
int __finite(double) __VELA_NOEXCEPT;
int __finitef(float) __VELA_NOEXCEPT;
int isinff(float) __VELA_NOEXCEPT;
int isnanf(float) __VELA_NOEXCEPT;
/* Older name for remainder: 5 and 3 give -1, since 5/3 rounds to 2, while fmod gives 2. */
double drem(double, double) __VELA_NOEXCEPT;
float dremf(float, float) __VELA_NOEXCEPT;
/* Scales the argument into [1, 2): 12 gives 1.5. */
double significand(double) __VELA_NOEXCEPT;
float significandf(float) __VELA_NOEXCEPT;
double gamma(double) __VELA_NOEXCEPT;
float gammaf(float) __VELA_NOEXCEPT;
double lgamma_r(double, int *) __VELA_NOEXCEPT;
float lgammaf_r(float, int *) __VELA_NOEXCEPT;
long double lgammal_r(long double, int *) __VELA_NOEXCEPT;
float j0f(float) __VELA_NOEXCEPT;
float j1f(float) __VELA_NOEXCEPT;
float jnf(int, float) __VELA_NOEXCEPT;
float y0f(float) __VELA_NOEXCEPT;
float y1f(float) __VELA_NOEXCEPT;
float ynf(int, float) __VELA_NOEXCEPT;
double scalb(double, double) __VELA_NOEXCEPT;
float scalbf(float, float) __VELA_NOEXCEPT;
#endif

#if defined(_GNU_SOURCE)
/* Stores the sine through the first pointer and the cosine through the second. */
void sincos(double, double *, double *) __VELA_NOEXCEPT;
void sincosf(float, float *, float *) __VELA_NOEXCEPT;
void sincosl(long double, long double *, long double *) __VELA_NOEXCEPT;
double exp10(double) __VELA_NOEXCEPT;
float exp10f(float) __VELA_NOEXCEPT;
long double exp10l(long double) __VELA_NOEXCEPT;
double pow10(double) __VELA_NOEXCEPT;
float pow10f(float) __VELA_NOEXCEPT;
long double pow10l(long double) __VELA_NOEXCEPT;
/* The double constants suffice because long double holds no further digits. */
# define M_El        M_E
# define M_LOG2El    M_LOG2E
# define M_LOG10El   M_LOG10E
# define M_LN2l      M_LN2
# define M_LN10l     M_LN10
# define M_PIl       M_PI
# define M_PI_2l     M_PI_2
# define M_PI_4l     M_PI_4
# define M_1_PIl     M_1_PI
# define M_2_PIl     M_2_PI
# define M_2_SQRTPIl M_2_SQRTPI
# define M_SQRT2l    M_SQRT2
# define M_SQRT1_2l  M_SQRT1_2
#endif

#undef __VELA_MATH1
#undef __VELA_MATH2

__VELA_END_DECLS

#endif
