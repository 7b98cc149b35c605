/* <tgmath.h>: type-generic mathematics.  Each macro chooses the float,
 * double or long double function (and the complex one where there is
 * one) from the types of its arguments, by the compiler's own type-generic
 * selection. */
#ifndef _TGMATH_H
#define _TGMATH_H

#include <math.h>
#include <complex.h>

#if defined(__GNUC__) && !defined(__clang__) && __GNUC__ >= 8 && !defined(__cplusplus) && \
    defined(__STDC_VERSION__) && __STDC_VERSION__ >= 199901L

/* The type-generic forms replace the plain macros of <complex.h>. */
#undef creal
#undef cimag

/* The candidates are listed float, double, long double, then the complex three in the same order.
   A float argument selects acosf and a double complex one cacos; an integer counts as double, so
   acos(1) calls acos. A macro's name is not expanded again inside its own expansion, so acos there
   means the function. */
#define acos(__x0) __builtin_tgmath(acosf, acos, acosl, cacosf, cacos, cacosl, __x0)
#define asin(__x0) __builtin_tgmath(asinf, asin, asinl, casinf, casin, casinl, __x0)
#define atan(__x0) __builtin_tgmath(atanf, atan, atanl, catanf, catan, catanl, __x0)
#define acosh(__x0) __builtin_tgmath(acoshf, acosh, acoshl, cacoshf, cacosh, cacoshl, __x0)
#define asinh(__x0) __builtin_tgmath(asinhf, asinh, asinhl, casinhf, casinh, casinhl, __x0)
#define atanh(__x0) __builtin_tgmath(atanhf, atanh, atanhl, catanhf, catanh, catanhl, __x0)
#define cos(__x0) __builtin_tgmath(cosf, cos, cosl, ccosf, ccos, ccosl, __x0)
#define sin(__x0) __builtin_tgmath(sinf, sin, sinl, csinf, csin, csinl, __x0)
#define tan(__x0) __builtin_tgmath(tanf, tan, tanl, ctanf, ctan, ctanl, __x0)
#define cosh(__x0) __builtin_tgmath(coshf, cosh, coshl, ccoshf, ccosh, ccoshl, __x0)
#define sinh(__x0) __builtin_tgmath(sinhf, sinh, sinhl, csinhf, csinh, csinhl, __x0)
#define tanh(__x0) __builtin_tgmath(tanhf, tanh, tanhl, ctanhf, ctanh, ctanhl, __x0)
#define exp(__x0) __builtin_tgmath(expf, exp, expl, cexpf, cexp, cexpl, __x0)
#define log(__x0) __builtin_tgmath(logf, log, logl, clogf, clog, clogl, __x0)
/* Both arguments take part: the wider type decides, and one complex argument makes the call
   complex. pow(2.0f, 3.0L) calls powl, and pow(2.0f, 1) calls pow because the integer counts as
   double. */
#define pow(__x0, __x1) __builtin_tgmath(powf, pow, powl, cpowf, cpow, cpowl, __x0, __x1)
#define sqrt(__x0) __builtin_tgmath(sqrtf, sqrt, sqrtl, csqrtf, csqrt, csqrtl, __x0)
/* The complex versions are called cabs, not cfabs, and return a real value. */
#define fabs(__x0) __builtin_tgmath(fabsf, fabs, fabsl, cabsf, cabs, cabsl, __x0)
/* From here to trunc only real functions are listed, so a complex argument is refused at compile
   time. */
#define atan2(__x0, __x1) __builtin_tgmath(atan2f, atan2, atan2l, __x0, __x1)
#define cbrt(__x0) __builtin_tgmath(cbrtf, cbrt, cbrtl, __x0)
#define ceil(__x0) __builtin_tgmath(ceilf, ceil, ceill, __x0)
#define copysign(__x0, __x1) __builtin_tgmath(copysignf, copysign, copysignl, __x0, __x1)
#define erf(__x0) __builtin_tgmath(erff, erf, erfl, __x0)
#define erfc(__x0) __builtin_tgmath(erfcf, erfc, erfcl, __x0)
#define exp2(__x0) __builtin_tgmath(exp2f, exp2, exp2l, __x0)
#define expm1(__x0) __builtin_tgmath(expm1f, expm1, expm1l, __x0)
#define fdim(__x0, __x1) __builtin_tgmath(fdimf, fdim, fdiml, __x0, __x1)
#define floor(__x0) __builtin_tgmath(floorf, floor, floorl, __x0)
/* All three arguments help to choose: one long double among floats selects fmal. */
#define fma(__x0, __x1, __x2) __builtin_tgmath(fmaf, fma, fmal, __x0, __x1, __x2)
#define fmax(__x0, __x1) __builtin_tgmath(fmaxf, fmax, fmaxl, __x0, __x1)
#define fmin(__x0, __x1) __builtin_tgmath(fminf, fmin, fminl, __x0, __x1)
#define fmod(__x0, __x1) __builtin_tgmath(fmodf, fmod, fmodl, __x0, __x1)
/* The second parameter is an int pointer in each version, so only the first argument chooses. */
#define frexp(__x0, __x1) __builtin_tgmath(frexpf, frexp, frexpl, __x0, __x1)
#define hypot(__x0, __x1) __builtin_tgmath(hypotf, hypot, hypotl, __x0, __x1)
#define ilogb(__x0) __builtin_tgmath(ilogbf, ilogb, ilogbl, __x0)
/* The exponent is an int in each version and has no say, so ldexp(1.0f, 3) calls ldexpf, although
   an integer elsewhere counts as double. */
#define ldexp(__x0, __x1) __builtin_tgmath(ldexpf, ldexp, ldexpl, __x0, __x1)
#define lgamma(__x0) __builtin_tgmath(lgammaf, lgamma, lgammal, __x0)
/* The argument chooses the function, but the result is long long in all three versions. */
#define llrint(__x0) __builtin_tgmath(llrintf, llrint, llrintl, __x0)
#define llround(__x0) __builtin_tgmath(llroundf, llround, llroundl, __x0)
#define log10(__x0) __builtin_tgmath(log10f, log10, log10l, __x0)
#define log1p(__x0) __builtin_tgmath(log1pf, log1p, log1pl, __x0)
#define log2(__x0) __builtin_tgmath(log2f, log2, log2l, __x0)
#define logb(__x0) __builtin_tgmath(logbf, logb, logbl, __x0)
#define lrint(__x0) __builtin_tgmath(lrintf, lrint, lrintl, __x0)
#define lround(__x0) __builtin_tgmath(lroundf, lround, lroundl, __x0)
#define nearbyint(__x0) __builtin_tgmath(nearbyintf, nearbyint, nearbyintl, __x0)
#define nextafter(__x0, __x1) __builtin_tgmath(nextafterf, nextafter, nextafterl, __x0, __x1)
/* The second parameter is long double in all three functions and so takes no part:
   nexttoward(1.0f, 2.0L) calls nexttowardf, where nextafter would choose nextafterl. */
#define nexttoward(__x0, __x1) __builtin_tgmath(nexttowardf, nexttoward, nexttowardl, __x0, __x1)
#define remainder(__x0, __x1) __builtin_tgmath(remainderf, remainder, remainderl, __x0, __x1)
/* The first two arguments choose; the third is an int pointer that receives low bits of the
   quotient. */
#define remquo(__x0, __x1, __x2) __builtin_tgmath(remquof, remquo, remquol, __x0, __x1, __x2)
#define rint(__x0) __builtin_tgmath(rintf, rint, rintl, __x0)
#define round(__x0) __builtin_tgmath(roundf, round, roundl, __x0)
#define scalbn(__x0, __x1) __builtin_tgmath(scalbnf, scalbn, scalbnl, __x0, __x1)
#define scalbln(__x0, __x1) __builtin_tgmath(scalblnf, scalbln, scalblnl, __x0, __x1)
#define tgamma(__x0) __builtin_tgmath(tgammaf, tgamma, tgammal, __x0)
#define trunc(__x0) __builtin_tgmath(truncf, trunc, truncl, __x0)
/* From here on the functions listed take complex parameters only; a real argument is converted, so
   carg(-1.0) gives pi. */
#define carg(__x0) __builtin_tgmath(cargf, carg, cargl, __x0)
/* Defining a macro again with a different body is an error, hence the #undef of cimag and creal
   above. */
#define cimag(__x0) __builtin_tgmath(cimagf, cimag, cimagl, __x0)
#define conj(__x0) __builtin_tgmath(conjf, conj, conjl, __x0)
#define cproj(__x0) __builtin_tgmath(cprojf, cproj, cprojl, __x0)
#define creal(__x0) __builtin_tgmath(crealf, creal, creall, __x0)

#endif

#endif
