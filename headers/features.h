/* Feature-test macros and the declaration helpers shared by every header. */
#ifndef _FEATURES_H
#define _FEATURES_H

#define __VELA__ 1

/* _GNU_SOURCE implies everything; with no selection at all a program gets
 * the POSIX, XSI and common BSD/Linux interfaces (_DEFAULT_SOURCE). */
#if defined(_GNU_SOURCE)
# undef  _DEFAULT_SOURCE
# define _DEFAULT_SOURCE 1
# undef  _BSD_SOURCE
# define _BSD_SOURCE 1
# undef  _XOPEN_SOURCE
# define _XOPEN_SOURCE 700
# undef  _LARGEFILE64_SOURCE
# define _LARGEFILE64_SOURCE 1
#endif

#if defined(_BSD_SOURCE) && !defined(_DEFAULT_SOURCE)
# define _DEFAULT_SOURCE 1
#endif

#if !defined(_POSIX_SOURCE) && !defined(_POSIX_C_SOURCE) && !defined(_XOPEN_SOURCE) \
 && !defined(_GNU_SOURCE) && !defined(_BSD_SOURCE) && !defined(_DEFAULT_SOURCE) \
 && !defined(__STRICT_ANSI__)
# define _DEFAULT_SOURCE 1
#endif

#if defined(_DEFAULT_SOURCE) && !defined(_XOPEN_SOURCE)
# define _XOPEN_SOURCE 700
#endif

#if defined(_XOPEN_SOURCE) && !defined(_POSIX_C_SOURCE)
# if _XOPEN_SOURCE + 0 >= 700
#  define _POSIX_C_SOURCE 200809L
# elif _XOPEN_SOURCE + 0 >= 600
#  define _POSIX_C_SOURCE 200112L
# elif _XOPEN_SOURCE + 0 >= 500
#  define _POSIX_C_SOURCE 199506L
# else
#  define _POSIX_C_SOURCE 2
# endif
#endif

#if defined(_POSIX_SOURCE) && !defined(_POSIX_C_SOURCE)
# define _POSIX_C_SOURCE 1
#endif

/* Names of the form *64 are the same as the plain ones: off_t is 64 bits.
 * The types (off64_t, ...) are typedefs; the functions and records are
 * macros for the plain names (__VELA_LFS64_NAMES), which the library's own
 * sources, where those names are defined as aliases, build without. */
#if defined(_LARGEFILE64_SOURCE) || defined(_DEFAULT_SOURCE)
# define __VELA_LFS64 1
# ifndef __VELA_LIBRARY_BUILD
#  define __VELA_LFS64_NAMES 1
# endif
#endif

/* Interfaces that need long long (C99 and later, C++, or a compiler not
 * held to strict C90) */
#if defined(__cplusplus) || !defined(__STRICT_ANSI__) || \
    (defined(__STDC_VERSION__) && __STDC_VERSION__ >= 199901L)
# define __VELA_HAVE_LLONG 1
#endif

#ifdef __cplusplus
# define __VELA_BEGIN_DECLS extern "C" {
# define __VELA_END_DECLS }
# define __VELA_NOEXCEPT throw()
#else
# define __VELA_BEGIN_DECLS
# define __VELA_END_DECLS
# define __VELA_NOEXCEPT
#endif

#if defined(__cplusplus) || (defined(__STDC_VERSION__) && __STDC_VERSION__ >= 199901L)
# define __VELA_RESTRICT __restrict
#elif defined(__GNUC__)
# define __VELA_RESTRICT __restrict__
#else
# define __VELA_RESTRICT
#endif

#if defined(__cplusplus) && __cplusplus >= 201103L
# define __VELA_NORETURN [[noreturn]]
#elif defined(__STDC_VERSION__) && __STDC_VERSION__ >= 201112L
# define __VELA_NORETURN _Noreturn
#elif defined(__GNUC__)
# define __VELA_NORETURN __attribute__((__noreturn__))
#else
# define __VELA_NORETURN
#endif

/* Functions that take or return times.  A program compiled with these
 * headers, whose time_t is 64 bits, calls the 64-bit-time entry (a name
 * with _time64 or 64 in it); the unsuffixed symbol is the 32-bit-time
 * entry that programs built for the older ABI call.  The library's own
 * sources see the 64-bit entry under its own name, and not the plain one,
 * so that no internal call reaches a 32-bit-time wrapper by accident. */
#ifdef __VELA_LIBRARY_BUILD
# define __VELA_TIME64(name, entry, params) entry params
#else
# define __VELA_TIME64(name, entry, params) name params __asm__(#entry)
#endif

#if defined(__GNUC__)
# define __VELA_DEPRECATED __attribute__((__deprecated__))
# define __VELA_PRINTF(f, a) __attribute__((__format__(__printf__, f, a)))
# define __VELA_SCANF(f, a) __attribute__((__format__(__scanf__, f, a)))
#else
# define __VELA_DEPRECATED
# define __VELA_PRINTF(f, a)
# define __VELA_SCANF(f, a)
#endif

#endif
