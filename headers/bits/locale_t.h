/* locale_t, shared by every header that takes a locale argument.  A locale
 * is six category maps (LC_CTYPE, LC_NUMERIC, LC_TIME, LC_COLLATE,
 * LC_MONETARY, LC_MESSAGES); a null LC_CTYPE map means the byte-per-
 * character encoding of the "C" locale, any other means UTF-8. */
#ifndef _BITS_LOCALE_T_H
#define _BITS_LOCALE_T_H

struct __locale_struct {
	const void *__cat[6];
};
typedef struct __locale_struct *locale_t;

#endif
