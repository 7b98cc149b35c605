/*
 * Declares the string and memory functions: the ISO C names need no feature macro, and the POSIX,
 * default and GNU additions are opened by theirs. Under _DEFAULT_SOURCE it also brings in
 * <strings.h>. The macros strdupa and strndupa place their copies in the caller's stack frame.
 */
#ifndef _STRING_H
#define _STRING_H

#include <features.h>

#include <bits/null.h>

__VELA_BEGIN_DECLS

#include <bits/size_t.h>

void *memcpy(void *__VELA_RESTRICT, const void *__VELA_RESTRICT, size_t);
/* Has no restrict qualifiers, unlike memcpy, because the two regions may overlap. */
void *memmove(void *, const void *, size_t);
void *memset(void *, int, size_t);
int memcmp(const void *, const void *, size_t);
void *memchr(const void *, int, size_t);
char *strcpy(char *__VELA_RESTRICT, const char *__VELA_RESTRICT);
char *strncpy(char *__VELA_RESTRICT, const char *__VELA_RESTRICT, size_t);
char *strcat(char *__VELA_RESTRICT, const char *__VELA_RESTRICT);
/* The bound counts bytes taken from the source, not room in the destination, which also needs
   space for the terminator. */
char *strncat(char *__VELA_RESTRICT, const char *__VELA_RESTRICT, size_t);
int strcmp(const char *, const char *);
int strncmp(const char *, const char *, size_t);
int strcoll(const char *, const char *);
size_t strxfrm(char *__VELA_RESTRICT, const char *__VELA_RESTRICT, size_t);
char *strchr(const char *, int);
char *strrchr(const char *, int);
size_t strcspn(const char *, const char *);
size_t strspn(const char *, const char *);
char *strpbrk(const char *, const char *);
char *strstr(const char *, const char *);
char *strtok(char *__VELA_RESTRICT, const char *__VELA_RESTRICT);
size_t strlen(const char *);
char *strerror(int);

#if defined(_POSIX_C_SOURCE) || defined(_XOPEN_SOURCE)
#include <bits/locale_t.h>
char *strtok_r(char *__VELA_RESTRICT, const char *__VELA_RESTRICT, char **__VELA_RESTRICT);
char *stpcpy(char *__VELA_RESTRICT, const char *__VELA_RESTRICT);
char *stpncpy(char *__VELA_RESTRICT, const char *__VELA_RESTRICT, size_t);
size_t strnlen(const char *, size_t);
char *strdup(const char *);
char *strndup(const char *, size_t);
char *strsignal(int);
char *strerror_l(int, locale_t);
int strcoll_l(const char *, const char *, locale_t);
size_t strxfrm_l(char *__VELA_RESTRICT, const char *__VELA_RESTRICT, size_t, locale_t);
void *memccpy(void *__VELA_RESTRICT, const void *__VELA_RESTRICT, int, size_t);
#endif

/* strerror_r is the POSIX form, returning an error number, whatever the
 * feature macros (programs that also know the GNU form find out which one
 * they have by testing, as configure scripts do).  __gnu_strerror_r is the
 * form that returns the message. */
int __xpg_strerror_r(int, char *, size_t);
char *__gnu_strerror_r(int, char *, size_t);
#if defined(_GNU_SOURCE) || defined(_POSIX_C_SOURCE) || defined(_XOPEN_SOURCE)
int strerror_r(int, char *, size_t);
#endif

#ifdef _DEFAULT_SOURCE
size_t strlcat(char *__VELA_RESTRICT, const char *__VELA_RESTRICT, size_t);
size_t strlcpy(char *__VELA_RESTRICT, const char *__VELA_RESTRICT, size_t);
void explicit_bzero(void *, size_t);
char *strsep(char **__VELA_RESTRICT, const char *__VELA_RESTRICT);
/* The source comes first here, the reverse of memcpy, and the count is a signed type. */
void swab(const void *__VELA_RESTRICT, void *__VELA_RESTRICT, __PTRDIFF_TYPE__);
#include <strings.h>
#endif

#ifdef _GNU_SOURCE
/* The argument is expanded twice, so it must have no side effects. The copy lasts until the
   calling function returns and must not be passed to free. */
#define strdupa(x) strcpy(__builtin_alloca(strlen(x) + 1), x)
/* Each argument is evaluated once. For "abcdef" and 3, __l is 3, four bytes are reserved, the
   terminator goes to index 3 and memcpy fills indices 0 to 2; its return value becomes the value
   of the whole expression. */
#define strndupa(x, n) __extension__ ({ \
	const char *__s = (x); size_t __l = strnlen(__s, (n)); \
	char *__d = (char *)__builtin_alloca(__l + 1); __d[__l] = 0; (char *)memcpy(__d, __s, __l); })
int strverscmp(const char *, const char *);
char *strchrnul(const char *, int);
char *strcasestr(const char *, const char *);
void *memmem(const void *, size_t, const void *, size_t);
void *memrchr(const void *, int, size_t);
void *mempcpy(void *__VELA_RESTRICT, const void *__VELA_RESTRICT, size_t);
void *rawmemchr(const void *, int);
#ifndef __cplusplus
char *basename(const char *);
#endif
char *strfry(char *);
void *memfrob(void *, size_t);
#endif

__VELA_END_DECLS

#endif
