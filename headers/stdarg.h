/*
 * Maps variable-argument access onto compiler built-ins.
 */
#ifndef _STDARG_H
#define _STDARG_H

#include <bits/va_list.h>
#include <bits/gnuc_va_list.h>

#if defined(__STDC_VERSION__) && __STDC_VERSION__ > 201710L
/* From C23 on the last parameter need not be named; anything after ap is dropped. */
# define va_start(ap, ...) __builtin_va_start(ap, 0)
#else
# define va_start(ap, last) __builtin_va_start(ap, last)
#endif
#define va_end(ap) __builtin_va_end(ap)
#define va_arg(ap, type) __builtin_va_arg(ap, type)
#define va_copy(d, s) __builtin_va_copy(d, s)
#define __va_copy(d, s) __builtin_va_copy(d, s)

#endif
