/*
 * Defines the basic size, pointer-difference and alignment types.
 */
#ifndef _STDDEF_H
#define _STDDEF_H

#include <bits/null.h>

#include <bits/size_t.h>
typedef __PTRDIFF_TYPE__ ptrdiff_t;
#include <bits/wchar_t.h>

#if (defined(__STDC_VERSION__) && __STDC_VERSION__ >= 201112L) || (defined(__cplusplus) && __cplusplus >= 201103L)
/* Its alignment is the stricter of its two members. */
typedef struct { long long __ll; double __ld; } max_align_t;
#endif

#define offsetof(type, member) __builtin_offsetof(type, member)

#endif
