/*
 * Declares the BSD memory and string names, the find-first-set functions and the comparisons that
 * ignore case.
 */
#ifndef _STRINGS_H
#define _STRINGS_H

#include <features.h>
#include <bits/locale_t.h>

__VELA_BEGIN_DECLS

#include <bits/size_t.h>

int bcmp(const void *, const void *, size_t);
/* The source comes first and the destination second, the reverse of memmove. */
void bcopy(const void *, void *, size_t);
void bzero(void *, size_t);
char *index(const char *, int);
char *rindex(const char *, int);
int ffs(int);
int ffsl(long);
#ifdef __VELA_HAVE_LLONG
int ffsll(long long);
#endif
int strcasecmp(const char *, const char *);
int strncasecmp(const char *, const char *, size_t);
int strcasecmp_l(const char *, const char *, locale_t);
int strncasecmp_l(const char *, const char *, size_t, locale_t);

__VELA_END_DECLS

#endif
