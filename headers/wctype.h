/* Character classes and case mappings of the wide characters (Unicode code
 * points), the same in every locale; the _l forms ignore their locale. */
#ifndef _WCTYPE_H
#define _WCTYPE_H

#include <features.h>
#include <bits/types.h>

__VELA_BEGIN_DECLS

#include <bits/wint_t.h>
typedef unsigned long wctype_t;
/* A pointer type, so a null handle can stand for an unknown mapping name. */
typedef const int *wctrans_t;

#ifndef WEOF
#define WEOF 0xffffffffU
#endif

/* The argument must be a wchar_t value or WEOF, and WEOF belongs to no class. Callers may rely
   only on zero or nonzero, not on 1. */
int iswalnum(wint_t);
int iswalpha(wint_t);
int iswblank(wint_t);
int iswcntrl(wint_t);
int iswdigit(wint_t);
int iswgraph(wint_t);
int iswlower(wint_t);
int iswprint(wint_t);
int iswpunct(wint_t);
int iswspace(wint_t);
int iswupper(wint_t);
int iswxdigit(wint_t);
/* Takes a handle from wctype: iswctype(c, wctype("alpha")) asks the same question as iswalpha(c). */
int iswctype(wint_t, wctype_t);
/* Returns 0 for an unknown class name. */
wctype_t wctype(const char *);
wint_t towlower(wint_t);
/* Maps one code point to one code point, so expansions to several letters cannot be expressed; a
   character without a mapping comes back unchanged. */
wint_t towupper(wint_t);
wint_t towctrans(wint_t, wctrans_t);
wctrans_t wctrans(const char *);

#if defined(_POSIX_C_SOURCE) || defined(_XOPEN_SOURCE)
#include <bits/locale_t.h>
int iswalnum_l(wint_t, locale_t);
int iswalpha_l(wint_t, locale_t);
int iswblank_l(wint_t, locale_t);
int iswcntrl_l(wint_t, locale_t);
int iswdigit_l(wint_t, locale_t);
int iswgraph_l(wint_t, locale_t);
int iswlower_l(wint_t, locale_t);
int iswprint_l(wint_t, locale_t);
int iswpunct_l(wint_t, locale_t);
int iswspace_l(wint_t, locale_t);
int iswupper_l(wint_t, locale_t);
int iswxdigit_l(wint_t, locale_t);
int iswctype_l(wint_t, wctype_t, locale_t);
wctype_t wctype_l(const char *, locale_t);
wint_t towlower_l(wint_t, locale_t);
wint_t towupper_l(wint_t, locale_t);
wint_t towctrans_l(wint_t, wctrans_t, locale_t);
wctrans_t wctrans_l(const char *, locale_t);
#endif

__VELA_END_DECLS

#endif
