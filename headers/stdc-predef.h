/* Included by the compiler before every translation unit. */
#ifndef _STDC_PREDEF_H
#define _STDC_PREDEF_H

/* IEC 60559 arithmetic: the processor's binary32 and binary64 with
 * rounding modes and exception flags; long double is binary64.  The
 * compiler retracts the claim itself under -ffast-math-like options. */
#if defined(__GCC_IEC_559) && __GCC_IEC_559 > 0
# define __STDC_IEC_559__ 1
#elif !defined(__GCC_IEC_559)
# define __STDC_IEC_559__ 1
#endif
#if defined(__GCC_IEC_559_COMPLEX) && __GCC_IEC_559_COMPLEX > 0
# define __STDC_IEC_559_COMPLEX__ 1
#elif !defined(__GCC_IEC_559_COMPLEX)
# define __STDC_IEC_559_COMPLEX__ 1
#endif

/* wchar_t holds ISO/IEC 10646 code points (UTF-32). */
#define __STDC_ISO_10646__ 201706L

#endif
