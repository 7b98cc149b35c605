/* <complex.h>: complex arithmetic.
 *
 * A complex value is its real part followed by its imaginary part.  long
 * double has the format of double on this target, so the l functions
 * compute exactly what the double ones do.  No function writes errno. */
#ifndef _COMPLEX_H
#define _COMPLEX_H

#include <features.h>

/* Complex types exist from C99 on (and as a GNU extension before). */
#if !defined(__cplusplus) && ((defined(__STDC_VERSION__) && __STDC_VERSION__ >= 199901L) || \
                              (defined(__GNUC__) && !defined(__STRICT_ANSI__)))

#define complex _Complex
#define _Complex_I (0.0f + 1.0fi)
#define I _Complex_I

#if defined(__GNUC__) && (__GNUC__ > 4 || (__GNUC__ == 4 && __GNUC_MINOR__ >= 7))
# define CMPLX(x, y)  __builtin_complex((double)(x), (double)(y))
# define CMPLXF(x, y) __builtin_complex((float)(x), (float)(y))
# define CMPLXL(x, y) __builtin_complex((long double)(x), (long double)(y))
#endif

__VELA_BEGIN_DECLS

#define __VELA_CPLX1(name) \
    double _Complex c##name(double _Complex) __VELA_NOEXCEPT; \
    float _Complex c##name##f(float _Complex) __VELA_NOEXCEPT; \
    long double _Complex c##name##l(long double _Complex) __VELA_NOEXCEPT;

__VELA_CPLX1(acos)
__VELA_CPLX1(asin)
__VELA_CPLX1(atan)
__VELA_CPLX1(cos)
__VELA_CPLX1(sin)
__VELA_CPLX1(tan)
__VELA_CPLX1(acosh)
__VELA_CPLX1(asinh)
__VELA_CPLX1(atanh)
__VELA_CPLX1(cosh)
__VELA_CPLX1(sinh)
__VELA_CPLX1(tanh)
__VELA_CPLX1(exp)
__VELA_CPLX1(log)
__VELA_CPLX1(sqrt)
__VELA_CPLX1(onj)
__VELA_CPLX1(proj)

double _Complex cpow(double _Complex, double _Complex) __VELA_NOEXCEPT;
float _Complex cpowf(float _Complex, float _Complex) __VELA_NOEXCEPT;
long double _Complex cpowl(long double _Complex, long double _Complex) __VELA_NOEXCEPT;

double cabs(double _Complex) __VELA_NOEXCEPT;
float cabsf(float _Complex) __VELA_NOEXCEPT;
long double cabsl(long double _Complex) __VELA_NOEXCEPT;
double carg(double _Complex) __VELA_NOEXCEPT;
float cargf(float _Complex) __VELA_NOEXCEPT;
long double cargl(long double _Complex) __VELA_NOEXCEPT;
double cimag(double _Complex) __VELA_NOEXCEPT;
float cimagf(float _Complex) __VELA_NOEXCEPT;
long double cimagl(long double _Complex) __VELA_NOEXCEPT;
double creal(double _Complex) __VELA_NOEXCEPT;
float crealf(float _Complex) __VELA_NOEXCEPT;
long double creall(long double _Complex) __VELA_NOEXCEPT;

#undef __VELA_CPLX1

__VELA_END_DECLS

#if defined(__GNUC__)
# define creal(z)  ((double)__real__ (double _Complex)(z))
# define cimag(z)  ((double)__imag__ (double _Complex)(z))
# define crealf(z) ((float)__real__ (float _Complex)(z))
# define cimagf(z) ((float)__imag__ (float _Complex)(z))
# define creall(z) ((long double)__real__ (long double _Complex)(z))
# define cimagl(z) ((long double)__imag__ (long double _Complex)(z))
#endif

#endif /* C99 and not C++ */

#endif
