/*
 * Declares the BSD diagnostic calls: the err forms take an exit status first and do not return,
 * the warn forms do.
 */
#ifndef _ERR_H
#define _ERR_H

#include <features.h>
#include <stdarg.h>

__VELA_BEGIN_DECLS

void warn(const char *, ...) __VELA_PRINTF(1, 2);
/* A va_list cannot be checked, so 0 limits checking to the format. */
void vwarn(const char *, va_list) __VELA_PRINTF(1, 0);
void warnx(const char *, ...) __VELA_PRINTF(1, 2);
void vwarnx(const char *, va_list) __VELA_PRINTF(1, 0);
__VELA_NORETURN void err(int, const char *, ...) __VELA_PRINTF(2, 3);
__VELA_NORETURN void verr(int, const char *, va_list) __VELA_PRINTF(2, 0);
__VELA_NORETURN void errx(int, const char *, ...) __VELA_PRINTF(2, 3);
__VELA_NORETURN void verrx(int, const char *, va_list) __VELA_PRINTF(2, 0);

__VELA_END_DECLS

#endif
