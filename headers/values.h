/* The old System V limits, from <limits.h> and <float.h>. */
#ifndef _VALUES_H
#define _VALUES_H

#include <limits.h>
#include <float.h>

#define CHARBITS   (sizeof(char) * 8)
#define BITSPERBYTE CHAR_BIT
/* The cast makes the width a signed int, so differences such as DSIGNIF - LONGBITS are not
   computed as unsigned. */
#define BITS(type) (BITSPERBYTE * (int)sizeof(type))
#define SHORTBITS  BITS(short)
#define INTBITS    BITS(int)
#define LONGBITS   BITS(long)
#define PTRBITS    BITS(char *)
#define DOUBLEBITS BITS(double)
#define FLOATBITS  BITS(float)
#define MINSHORT   SHRT_MIN
#define MININT     INT_MIN
#define MINLONG    LONG_MIN
#define MAXSHORT   SHRT_MAX
#define MAXINT     INT_MAX
#define MAXLONG    LONG_MAX
#define HIBITS     MINSHORT
#define HIBITL     MINLONG
#define MAXDOUBLE  DBL_MAX
#define MAXFLOAT   FLT_MAX
/* The smallest positive normalized value, not the most negative one. */
#define MINDOUBLE  DBL_MIN
#define MINFLOAT   FLT_MIN
#define DMINEXP    DBL_MIN_EXP
#define FMINEXP    FLT_MIN_EXP
#define DMAXEXP    DBL_MAX_EXP
#define FMAXEXP    FLT_MAX_EXP
/* DBL_MANT_DIG counts the implicit leading bit; 53 - 1 leaves 52 stored bits. */
#define DSIGNIF    (DBL_MANT_DIG - 1)
#define FSIGNIF    (FLT_MANT_DIG - 1)
#define _IEEE      1
#define _DEXPLEN   11
#define _FEXPLEN   8
#define _HIDDENBIT 1
/* With a 32-bit long, 1L << 51 would overflow, so the power is built as 2^30 * 2^21 = 2^51. */
#define DMAXPOWTWO ((double)(1L << (LONGBITS - 2)) * (1L << (DSIGNIF - LONGBITS + 1)))
#define FMAXPOWTWO ((float)(1L << (FSIGNIF - 1)))

#endif
