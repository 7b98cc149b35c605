/*
 * Declares the formatters that write money amounts as text, by the current locale or by one passed
 * in.
 */
#ifndef _MONETARY_H
#define _MONETARY_H

#include <features.h>
#include <bits/types.h>
#include <bits/locale_t.h>

__VELA_BEGIN_DECLS

#include <bits/size_t.h>
#include <bits/ssize_t.h>

ssize_t strfmon(char *__VELA_RESTRICT, size_t, const char *__VELA_RESTRICT, ...);
ssize_t strfmon_l(char *__VELA_RESTRICT, size_t, locale_t, const char *__VELA_RESTRICT, ...);

__VELA_END_DECLS

#endif
