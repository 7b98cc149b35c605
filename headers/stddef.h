#ifndef _STDDEF_H
#define _STDDEF_H

#ifdef __cplusplus
# define NULL 0L
#else
# define NULL ((void *)0)
#endif

#ifndef _VELA_SIZE_T
#define _VELA_SIZE_T
typedef __SIZE_TYPE__ size_t;
#endif
typedef __PTRDIFF_TYPE__ ptrdiff_t;
#if !defined(__cplusplus) && !defined(_VELA_WCHAR_T)
#define _VELA_WCHAR_T
typedef __WCHAR_TYPE__ wchar_t;
#endif

#if (defined(__STDC_VERSION__) && __STDC_VERSION__ >= 201112L) || (defined(__cplusplus) && __cplusplus >= 201103L)
typedef struct { long long __ll; double __ld; } max_align_t;
#endif

#define offsetof(type, member) __builtin_offsetof(type, member)

#endif
