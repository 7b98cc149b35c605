#ifndef _STDARG_H
#define _STDARG_H

#ifndef _VELA_VA_LIST
#define _VELA_VA_LIST
typedef __builtin_va_list va_list;
#endif
#ifndef _VELA_GNUC_VA_LIST
#define _VELA_GNUC_VA_LIST
typedef __builtin_va_list __gnuc_va_list;
#endif

#if defined(__STDC_VERSION__) && __STDC_VERSION__ > 201710L
# define va_start(ap, ...) __builtin_va_start(ap, 0)
#else
# define va_start(ap, last) __builtin_va_start(ap, last)
#endif
#define va_end(ap) __builtin_va_end(ap)
#define va_arg(ap, type) __builtin_va_arg(ap, type)
#define va_copy(d, s) __builtin_va_copy(d, s)
#define __va_copy(d, s) __builtin_va_copy(d, s)

#endif
