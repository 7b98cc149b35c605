#ifndef _MONETARY_H
#define _MONETARY_H

#include <features.h>
#include <bits/types.h>
#include <bits/locale_t.h>

__VELA_BEGIN_DECLS

#ifndef _VELA_SIZE_T
#define _VELA_SIZE_T
typedef __SIZE_TYPE__ size_t;
#endif
#ifndef _VELA_SSIZE_T
#define _VELA_SSIZE_T
typedef __vela_ssize_t ssize_t;
#endif

ssize_t strfmon(char *__VELA_RESTRICT, size_t, const char *__VELA_RESTRICT, ...);
ssize_t strfmon_l(char *__VELA_RESTRICT, size_t, locale_t, const char *__VELA_RESTRICT, ...);

__VELA_END_DECLS

#endif
