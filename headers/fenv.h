/* <fenv.h>: the floating-point environment, which on this processor is
 * the floating-point status and control register (FPSCR).
 *
 * The exception macros are the register's own flag bits, so that a value
 * of fexcept_t is a subset of the register; the rounding modes are the
 * values of its two low bits (RN). */
#ifndef _FENV_H
#define _FENV_H

#include <features.h>

__VELA_BEGIN_DECLS

/* The 64-bit image of the register that mffs stores and mtfsf loads; the
 * low word is the register itself. */
typedef double fenv_t;
typedef unsigned int fexcept_t;

#define FE_INVALID   0x20000000
#define FE_OVERFLOW  0x10000000
#define FE_UNDERFLOW 0x08000000
#define FE_DIVBYZERO 0x04000000
#define FE_INEXACT   0x02000000
#define FE_ALL_EXCEPT 0x3e000000

#define FE_TONEAREST  0
#define FE_TOWARDZERO 1
#define FE_UPWARD     2
#define FE_DOWNWARD   3

/* Installing the default environment clears the register: no flag
 * raised, round to nearest, no trap enabled. */
#define FE_DFL_ENV ((const fenv_t *)-1)

int feclearexcept(int) __VELA_NOEXCEPT;
int fegetexceptflag(fexcept_t *, int) __VELA_NOEXCEPT;
int feraiseexcept(int) __VELA_NOEXCEPT;
int fesetexceptflag(const fexcept_t *, int) __VELA_NOEXCEPT;
int fetestexcept(int) __VELA_NOEXCEPT;
int fegetround(void) __VELA_NOEXCEPT;
int fesetround(int) __VELA_NOEXCEPT;
int fegetenv(fenv_t *) __VELA_NOEXCEPT;
int feholdexcept(fenv_t *) __VELA_NOEXCEPT;
int fesetenv(const fenv_t *) __VELA_NOEXCEPT;
int feupdateenv(const fenv_t *) __VELA_NOEXCEPT;

__VELA_END_DECLS

#endif
