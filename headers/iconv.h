/*
 * Declares character set conversion: iconv_open's descriptor serves iconv calls, which advance the
 * caller's pointers, until iconv_close.
 */
#ifndef _ICONV_H
#define _ICONV_H

#include <features.h>

__VELA_BEGIN_DECLS

#include <bits/size_t.h>

typedef void *iconv_t;

iconv_t iconv_open(const char *, const char *);
size_t iconv(iconv_t, char **__VELA_RESTRICT, size_t *__VELA_RESTRICT, char **__VELA_RESTRICT,
             size_t *__VELA_RESTRICT);
int iconv_close(iconv_t);

__VELA_END_DECLS

#endif
