/* Wide characters and wide strings: conversion from and to the multibyte
 * encoding of the current locale, wide-string and wide-memory functions,
 * wide stream I/O and the wide formatted I/O families. */
#ifndef _WCHAR_H
#define _WCHAR_H

#include <features.h>
#include <bits/types.h>

#include <bits/null.h>

__VELA_BEGIN_DECLS

#include <bits/size_t.h>
#include <bits/wchar_t.h>
#include <bits/wint_t.h>
/* Only the first word of the state is used: 0 is the initial state. */
#include <bits/mbstate_t.h>
#include <bits/file.h>
#include <bits/va_list.h>
struct tm;

/* Written as a subtraction because 0x80000000L does not fit a signed 32-bit long and would become
   unsigned. */
#define WCHAR_MIN (-1 - 0x7fffffffL)
#define WCHAR_MAX 0x7fffffffL
#ifndef WEOF
/* The guard and the same value in wctype.h let the two headers be included in either order. */
#define WEOF 0xffffffffU
#endif

/* Conversion between multibyte and wide characters. */
wint_t btowc(int);
/* Returns EOF when the character has no single-byte form in the current locale. */
int wctob(wint_t);
int mbsinit(const mbstate_t *);
size_t mbrlen(const char *__VELA_RESTRICT, size_t, mbstate_t *__VELA_RESTRICT);
/* Returns the bytes used, 0 for the null character, (size_t)-1 for an invalid sequence and
   (size_t)-2 for an incomplete one kept in the state. Test for the last two before advancing a
   pointer, as they are huge unsigned values. If a two-byte UTF-8 character is split over two
   calls, the first returns (size_t)-2 and the second 1. */
size_t mbrtowc(wchar_t *__VELA_RESTRICT, const char *__VELA_RESTRICT, size_t, mbstate_t *__VELA_RESTRICT);
size_t wcrtomb(char *__VELA_RESTRICT, wchar_t, mbstate_t *__VELA_RESTRICT);
/* The source pointer is advanced to the first unconverted byte, or set to null once the terminator
   has been converted. With a null destination only the length is computed and the source pointer
   stays put. */
size_t mbsrtowcs(wchar_t *__VELA_RESTRICT, const char **__VELA_RESTRICT, size_t, mbstate_t *__VELA_RESTRICT);
/* The limit counts bytes here. A character that would not fit whole is not written, and the result
   has no terminator if the limit is reached first. */
size_t wcsrtombs(char *__VELA_RESTRICT, const wchar_t **__VELA_RESTRICT, size_t, mbstate_t *__VELA_RESTRICT);

/* Wide strings and wide memory. */
wchar_t *wcscpy(wchar_t *__VELA_RESTRICT, const wchar_t *__VELA_RESTRICT);
/* Pads with null characters up to the count, but leaves no terminator when the source has that
   many characters or more. */
wchar_t *wcsncpy(wchar_t *__VELA_RESTRICT, const wchar_t *__VELA_RESTRICT, size_t);
wchar_t *wcscat(wchar_t *__VELA_RESTRICT, const wchar_t *__VELA_RESTRICT);
/* The count limits the characters appended, and a terminator follows them, so the destination
   needs room for its old length + count + 1. */
wchar_t *wcsncat(wchar_t *__VELA_RESTRICT, const wchar_t *__VELA_RESTRICT, size_t);
int wcscmp(const wchar_t *, const wchar_t *);
int wcsncmp(const wchar_t *, const wchar_t *, size_t);
int wcscoll(const wchar_t *, const wchar_t *);
/* A result equal to or above the size means the key did not fit and the buffer must not be used. */
size_t wcsxfrm(wchar_t *__VELA_RESTRICT, const wchar_t *__VELA_RESTRICT, size_t);
wchar_t *wcschr(const wchar_t *, wchar_t);
wchar_t *wcsrchr(const wchar_t *, wchar_t);
size_t wcscspn(const wchar_t *, const wchar_t *);
size_t wcsspn(const wchar_t *, const wchar_t *);
wchar_t *wcspbrk(const wchar_t *, const wchar_t *);
wchar_t *wcsstr(const wchar_t *__VELA_RESTRICT, const wchar_t *__VELA_RESTRICT);
/* Overwrites delimiters in the string and keeps its position in the third argument; later calls
   pass null as the first. */
wchar_t *wcstok(wchar_t *__VELA_RESTRICT, const wchar_t *__VELA_RESTRICT, wchar_t **__VELA_RESTRICT);
size_t wcslen(const wchar_t *);
wchar_t *wmemchr(const wchar_t *, wchar_t, size_t);
int wmemcmp(const wchar_t *, const wchar_t *, size_t);
/* Counts are in wide characters, not bytes: a count of 3 copies 12 bytes with a 4-byte wchar_t. */
wchar_t *wmemcpy(wchar_t *__VELA_RESTRICT, const wchar_t *__VELA_RESTRICT, size_t);
/* No restrict qualifiers, since the two ranges may overlap. */
wchar_t *wmemmove(wchar_t *, const wchar_t *, size_t);
wchar_t *wmemset(wchar_t *, wchar_t, size_t);

/* Numbers and times. */
double wcstod(const wchar_t *__VELA_RESTRICT, wchar_t **__VELA_RESTRICT);
float wcstof(const wchar_t *__VELA_RESTRICT, wchar_t **__VELA_RESTRICT);
long double wcstold(const wchar_t *__VELA_RESTRICT, wchar_t **__VELA_RESTRICT);
/* An end pointer equal to the start means no digits were found. Clear errno beforehand to tell a
   real LONG_MAX from an overflow. */
long wcstol(const wchar_t *__VELA_RESTRICT, wchar_t **__VELA_RESTRICT, int);
#ifdef __VELA_HAVE_LLONG
long long wcstoll(const wchar_t *__VELA_RESTRICT, wchar_t **__VELA_RESTRICT, int);
#endif
unsigned long wcstoul(const wchar_t *__VELA_RESTRICT, wchar_t **__VELA_RESTRICT, int);
#ifdef __VELA_HAVE_LLONG
unsigned long long wcstoull(const wchar_t *__VELA_RESTRICT, wchar_t **__VELA_RESTRICT, int);
#endif
/* Returns 0 when the text and its terminator do not fit, leaving the buffer contents unspecified. */
size_t wcsftime(wchar_t *__VELA_RESTRICT, size_t, const wchar_t *__VELA_RESTRICT, const struct tm *__VELA_RESTRICT);

/* Wide stream I/O. */
wint_t fgetwc(FILE *);
/* The size includes the terminator, so at most one character fewer is read. */
wchar_t *fgetws(wchar_t *__VELA_RESTRICT, int, FILE *__VELA_RESTRICT);
wint_t fputwc(wchar_t, FILE *);
int fputws(const wchar_t *__VELA_RESTRICT, FILE *__VELA_RESTRICT);
/* A positive mode asks for wide orientation, a negative one for byte orientation, and 0 only
   queries. An orientation already set is not changed. */
int fwide(FILE *, int);
wint_t getwc(FILE *);
wint_t getwchar(void);
wint_t putwc(wchar_t, FILE *);
wint_t putwchar(wchar_t);
wint_t ungetwc(wint_t, FILE *);

/* Wide formatted I/O. */
int fwprintf(FILE *__VELA_RESTRICT, const wchar_t *__VELA_RESTRICT, ...);
/* Unlike snprintf, returns a negative value when the output does not fit, so it cannot be used to
   measure the needed size. */
int swprintf(wchar_t *__VELA_RESTRICT, size_t, const wchar_t *__VELA_RESTRICT, ...);
int wprintf(const wchar_t *__VELA_RESTRICT, ...);
int vfwprintf(FILE *__VELA_RESTRICT, const wchar_t *__VELA_RESTRICT, __builtin_va_list);
int vswprintf(wchar_t *__VELA_RESTRICT, size_t, const wchar_t *__VELA_RESTRICT, __builtin_va_list);
int vwprintf(const wchar_t *__VELA_RESTRICT, __builtin_va_list);
int fwscanf(FILE *__VELA_RESTRICT, const wchar_t *__VELA_RESTRICT, ...);
int swscanf(const wchar_t *__VELA_RESTRICT, const wchar_t *__VELA_RESTRICT, ...);
int wscanf(const wchar_t *__VELA_RESTRICT, ...);
int vfwscanf(FILE *__VELA_RESTRICT, const wchar_t *__VELA_RESTRICT, __builtin_va_list);
int vswscanf(const wchar_t *__VELA_RESTRICT, const wchar_t *__VELA_RESTRICT, __builtin_va_list);
int vwscanf(const wchar_t *__VELA_RESTRICT, __builtin_va_list);

#if defined(_POSIX_C_SOURCE) || defined(_XOPEN_SOURCE)
#include <bits/locale_t.h>
/* The first size limits the source bytes read, the second the wide characters written. */
size_t mbsnrtowcs(wchar_t *__VELA_RESTRICT, const char **__VELA_RESTRICT, size_t, size_t, mbstate_t *__VELA_RESTRICT);
size_t wcsnrtombs(char *__VELA_RESTRICT, const wchar_t **__VELA_RESTRICT, size_t, size_t, mbstate_t *__VELA_RESTRICT);
/* Returns the address of the terminator written, so chained copies need not rescan the string. */
wchar_t *wcpcpy(wchar_t *__VELA_RESTRICT, const wchar_t *__VELA_RESTRICT);
wchar_t *wcpncpy(wchar_t *__VELA_RESTRICT, const wchar_t *__VELA_RESTRICT, size_t);
/* The copy is allocated, and the caller frees it. */
wchar_t *wcsdup(const wchar_t *);
size_t wcsnlen(const wchar_t *, size_t);
int wcscasecmp(const wchar_t *, const wchar_t *);
int wcsncasecmp(const wchar_t *, const wchar_t *, size_t);
int wcscasecmp_l(const wchar_t *, const wchar_t *, locale_t);
int wcsncasecmp_l(const wchar_t *, const wchar_t *, size_t, locale_t);
int wcscoll_l(const wchar_t *, const wchar_t *, locale_t);
size_t wcsxfrm_l(wchar_t *__VELA_RESTRICT, const wchar_t *__VELA_RESTRICT, size_t, locale_t);
/* The buffer pointer and size are up to date only after a flush or close; the caller frees the
   buffer after closing. */
FILE *open_wmemstream(wchar_t **, size_t *);
#endif

#if defined(_XOPEN_SOURCE) || defined(_DEFAULT_SOURCE)
/* Counts terminal columns, with -1 for a nonprintable character. */
int wcwidth(wchar_t);
int wcswidth(const wchar_t *, size_t);
wchar_t *wcswcs(const wchar_t *, const wchar_t *);
#endif

#ifdef _GNU_SOURCE
/* The _unlocked forms take no stream lock, so callers sharing a stream must hold it through
   flockfile. */
wint_t fgetwc_unlocked(FILE *);
wint_t getwc_unlocked(FILE *);
wint_t getwchar_unlocked(void);
wint_t fputwc_unlocked(wchar_t, FILE *);
wint_t putwc_unlocked(wchar_t, FILE *);
wint_t putwchar_unlocked(wchar_t);
wchar_t *fgetws_unlocked(wchar_t *__VELA_RESTRICT, int, FILE *__VELA_RESTRICT);
int fputws_unlocked(const wchar_t *__VELA_RESTRICT, FILE *__VELA_RESTRICT);
long wcstol_l(const wchar_t *__VELA_RESTRICT, wchar_t **__VELA_RESTRICT, int, locale_t);
unsigned long wcstoul_l(const wchar_t *__VELA_RESTRICT, wchar_t **__VELA_RESTRICT, int, locale_t);
long long wcstoll_l(const wchar_t *__VELA_RESTRICT, wchar_t **__VELA_RESTRICT, int, locale_t);
unsigned long long wcstoull_l(const wchar_t *__VELA_RESTRICT, wchar_t **__VELA_RESTRICT, int, locale_t);
double wcstod_l(const wchar_t *__VELA_RESTRICT, wchar_t **__VELA_RESTRICT, locale_t);
float wcstof_l(const wchar_t *__VELA_RESTRICT, wchar_t **__VELA_RESTRICT, locale_t);
long double wcstold_l(const wchar_t *__VELA_RESTRICT, wchar_t **__VELA_RESTRICT, locale_t);
size_t wcsftime_l(wchar_t *__VELA_RESTRICT, size_t, const wchar_t *__VELA_RESTRICT, const struct tm *__VELA_RESTRICT, locale_t);
#endif

__VELA_END_DECLS

#endif
