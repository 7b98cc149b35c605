/* locale_t, shared by every header that takes a locale argument. */
#ifndef _BITS_LOCALE_T_H
#define _BITS_LOCALE_T_H
typedef struct __locale_struct *locale_t;
#endif
