/*
 * Describes the limits of the floating types for IEEE single and double precision. The long double
 * limits repeat the double ones, so a change to one set must be made in both. The rounding mode is
 * the exception to the constants: it is read by a call at run time.
 */
#ifndef _FLOAT_H
#define _FLOAT_H

/* Rounding follows the FPSCR mode; see fegetround(). */
#ifdef __cplusplus
extern "C" int __flt_rounds(void);
#else
int __flt_rounds(void);
#endif
/* A function call, so it cannot be used in #if. C numbers the modes differently from <fenv.h>:
   here 1 is to nearest and 0 toward zero. */
#define FLT_ROUNDS (__flt_rounds())
#define FLT_EVAL_METHOD 0
#define FLT_RADIX 2
#define DECIMAL_DIG 17

#define FLT_MANT_DIG     24
#define FLT_DIG          6
#define FLT_DECIMAL_DIG  9
/* C places the significand in [0.5, 1), so FLT_MIN is 2 to the power -126, not -125. */
#define FLT_MIN_EXP      (-125)
#define FLT_MIN_10_EXP   (-37)
#define FLT_MAX_EXP      128
#define FLT_MAX_10_EXP   38
#define FLT_MAX          3.40282346638528859812e+38F
#define FLT_MIN          1.17549435082228750797e-38F
#define FLT_EPSILON      1.1920928955078125e-07F
#define FLT_TRUE_MIN     1.40129846432481707092e-45F
#define FLT_HAS_SUBNORM  1

#define DBL_MANT_DIG     53
#define DBL_DIG          15
#define DBL_DECIMAL_DIG  17
#define DBL_MIN_EXP      (-1021)
#define DBL_MIN_10_EXP   (-307)
#define DBL_MAX_EXP      1024
#define DBL_MAX_10_EXP   308
#define DBL_MAX          1.79769313486231570815e+308
#define DBL_MIN          2.22507385850720138309e-308
#define DBL_EPSILON      2.22044604925031308085e-16
#define DBL_TRUE_MIN     4.94065645841246544177e-324
#define DBL_HAS_SUBNORM  1

/* long double is double on this target. */
#define LDBL_MANT_DIG    DBL_MANT_DIG
#define LDBL_DIG         DBL_DIG
#define LDBL_DECIMAL_DIG DBL_DECIMAL_DIG
#define LDBL_MIN_EXP     DBL_MIN_EXP
#define LDBL_MIN_10_EXP  DBL_MIN_10_EXP
#define LDBL_MAX_EXP     DBL_MAX_EXP
#define LDBL_MAX_10_EXP  DBL_MAX_10_EXP
#define LDBL_MAX         1.79769313486231570815e+308L
#define LDBL_MIN         2.22507385850720138309e-308L
#define LDBL_EPSILON     2.22044604925031308085e-16L
#define LDBL_TRUE_MIN    4.94065645841246544177e-324L
#define LDBL_HAS_SUBNORM 1

#endif
