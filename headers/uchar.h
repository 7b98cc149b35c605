/* UTF-16 and UTF-32 code units and their conversion from and to the
 * multibyte encoding of the current locale. */
#ifndef _UCHAR_H
#define _UCHAR_H

#include <features.h>

__VELA_BEGIN_DECLS

#include <bits/size_t.h>
#if !defined(__cplusplus) || __cplusplus < 201103L
typedef __CHAR16_TYPE__ char16_t;
typedef __CHAR32_TYPE__ char32_t;
#endif
/* Only the first word of the state is used: 0 is the initial state. */
#include <bits/mbstate_t.h>

size_t mbrtoc16(char16_t *__VELA_RESTRICT, const char *__VELA_RESTRICT, size_t, mbstate_t *__VELA_RESTRICT);
size_t c16rtomb(char *__VELA_RESTRICT, char16_t, mbstate_t *__VELA_RESTRICT);
size_t mbrtoc32(char32_t *__VELA_RESTRICT, const char *__VELA_RESTRICT, size_t, mbstate_t *__VELA_RESTRICT);
size_t c32rtomb(char *__VELA_RESTRICT, char32_t, mbstate_t *__VELA_RESTRICT);

__VELA_END_DECLS

#endif
