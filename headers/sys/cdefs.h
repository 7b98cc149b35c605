/* The declaration helpers that programs written for other Linux C
 * libraries use. */
#ifndef _SYS_CDEFS_H
#define _SYS_CDEFS_H

#include <features.h>

#ifdef __cplusplus
/* Must be paired with __END_DECLS, which closes the brace opened here; in C both expand to
   nothing. */
# define __BEGIN_DECLS extern "C" {
# define __END_DECLS }
# define __THROW throw()
#else
# define __BEGIN_DECLS
# define __END_DECLS
# define __THROW
#endif
#define __THROWNL __THROW
/* Takes the whole declarator, so __NTH(f(int)) becomes f(int) throw() in C++ and plain f(int) in
   C. */
#define __NTH(f) f __THROW
/* The parameter list brings its own parentheses, which keep its commas from splitting the
   argument: __P((int, char)) gives (int, char). */
#define __P(args) args
#define __PMT(args) args
/* Arguments of ## and # are not macro-expanded first, so a macro name passed here or to __STRING
   is used as spelled, not as its value. */
#define __CONCAT(x, y) x ## y
#define __STRING(x) #x
#define __ptr_t void *
#define __long_double_t long double

#define __restrict_arr __VELA_RESTRICT
#ifndef __cplusplus
# if !defined(__STDC_VERSION__) || __STDC_VERSION__ < 199901L
#  define __restrict __restrict__
# endif
#endif

#if defined(__GNUC__)
# define __attribute_malloc__ __attribute__((__malloc__))
# define __attribute_pure__ __attribute__((__pure__))
# define __attribute_const__ __attribute__((__const__))
# define __attribute_used__ __attribute__((__used__))
# define __attribute_noinline__ __attribute__((__noinline__))
# define __attribute_deprecated__ __attribute__((__deprecated__))
# define __attribute_format_arg__(x) __attribute__((__format_arg__(x)))
# define __attribute_format_strfmon__(a, b) __attribute__((__format__(__strfmon__, a, b)))
# define __attribute_warn_unused_result__ __attribute__((__warn_unused_result__))
# define __wur __attribute_warn_unused_result__
/* Needs doubled parentheses, since params is placed right after the attribute name: __nonnull((1,
   2)) gives __nonnull__ (1, 2). */
# define __nonnull(params) __attribute__((__nonnull__ params))
# define __always_inline __inline __attribute__((__always_inline__))
# define __attribute_artificial__ __attribute__((__artificial__))
# define __returns_nonnull __attribute__((__returns_nonnull__))
# define __attribute_alloc_size__(p) __attribute__((__alloc_size__ p))
# define __attribute_noreturn__ __attribute__((__noreturn__))
# define __packed __attribute__((__packed__))
# define __aligned(x) __attribute__((__aligned__(x)))
# define __unused __attribute__((__unused__))
# define __used __attribute__((__used__))
# define __dead2 __attribute__((__noreturn__))
# define __pure2 __attribute__((__const__))
#else
/* For other compilers attributes are erased, so declarations that use them still parse but lose
   their effect. */
# define __attribute__(x)
# define __attribute_malloc__
# define __attribute_pure__
# define __attribute_const__
# define __attribute_used__
# define __attribute_noinline__
# define __attribute_deprecated__
# define __attribute_format_arg__(x)
# define __attribute_format_strfmon__(a, b)
# define __attribute_warn_unused_result__
# define __wur
# define __nonnull(params)
# define __always_inline __inline
# define __attribute_artificial__
# define __returns_nonnull
# define __attribute_alloc_size__(p)
# define __attribute_noreturn__
#endif
#define __extern_inline extern __inline
#define __extern_always_inline extern __always_inline
#define __fortify_function __extern_always_inline
#define __flexarr []
/* Puts the major number above the low 16 bits so that one comparison orders versions: 4.9 gives
   262153, below 327680 for 5.0. In #if, a compiler without __GNUC__ counts as version 0. */
#define __GNUC_PREREQ(maj, min) \
	((__GNUC__ << 16) + __GNUC_MINOR__ >= ((maj) << 16) + (min))
#define __COPYRIGHT(s)
#define __RCSID(s)
#define __SCCSID(s)
#define __IDSTRING(n, s)
#define __FBSDID(s)

#endif
