/* Character classes of the narrow characters.  Classification is plain
 * ASCII in every locale: no byte 0x80 or above, nor EOF, is in any class,
 * and the _l forms ignore their locale. */
#ifndef _CTYPE_H
#define _CTYPE_H

#include <features.h>

__VELA_BEGIN_DECLS

int isalnum(int);
int isalpha(int);
int isblank(int);
int iscntrl(int);
int isdigit(int);
int isgraph(int);
int islower(int);
int isprint(int);
int ispunct(int);
int isspace(int);
int isupper(int);
int isxdigit(int);
int tolower(int);
int toupper(int);

#if defined(_POSIX_C_SOURCE) || defined(_XOPEN_SOURCE)
#include <bits/locale_t.h>
int isalnum_l(int, locale_t);
int isalpha_l(int, locale_t);
int isblank_l(int, locale_t);
int iscntrl_l(int, locale_t);
int isdigit_l(int, locale_t);
int isgraph_l(int, locale_t);
int islower_l(int, locale_t);
int isprint_l(int, locale_t);
int ispunct_l(int, locale_t);
int isspace_l(int, locale_t);
int isupper_l(int, locale_t);
int isxdigit_l(int, locale_t);
int tolower_l(int, locale_t);
int toupper_l(int, locale_t);
#endif

#if defined(_XOPEN_SOURCE) || defined(_DEFAULT_SOURCE)
int isascii(int);
int toascii(int);
#define _tolower(c) tolower(c)
#define _toupper(c) toupper(c)
#endif

/* Compatibility tables covering the values -128 to 255; each function
 * returns the address of a pointer to the entry for 0.  Class bits: */
#define _ISupper  0x0001
#define _ISlower  0x0002
#define _ISalpha  0x0004
#define _ISdigit  0x0008
#define _ISxdigit 0x0010
#define _ISspace  0x0020
#define _ISprint  0x0040
#define _ISgraph  0x0080
#define _ISblank  0x0100
#define _IScntrl  0x0200
#define _ISpunct  0x0400
#define _ISalnum  0x0800
const unsigned short **__ctype_b_loc(void);
const int **__ctype_tolower_loc(void);
const int **__ctype_toupper_loc(void);

__VELA_END_DECLS

#endif
