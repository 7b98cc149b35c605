/*
 * Declares the general utilities of the C library, from number parsing and allocation to process
 * exit, searching, sorting and multibyte conversion. The ISO C names need no feature macro, while
 * the POSIX, default and GNU groups depend on theirs, so <features.h> comes in before any of them
 * is tested. The bsearch function also has a body here for optimised GNU C callers, and a change
 * to its probe order has to be made in the library's copy too.
 */
#ifndef _STDLIB_H
#define _STDLIB_H

#include <features.h>

#include <bits/null.h>

__VELA_BEGIN_DECLS

#include <bits/size_t.h>
#include <bits/wchar_t.h>

typedef struct { int quot, rem; } div_t;
typedef struct { long quot, rem; } ldiv_t;
#ifdef __VELA_HAVE_LLONG
typedef struct { long long quot, rem; } lldiv_t;
#endif

#define EXIT_FAILURE 1
#define EXIT_SUCCESS 0
/* This is the largest 32-bit int, so RAND_MAX + 1 overflows unless one operand is widened first. */
#define RAND_MAX 0x7fffffff
size_t __ctype_get_mb_cur_max(void);
/* Expands to a call, so the value is found at run time and can neither size a static array nor
   appear in #if. */
#define MB_CUR_MAX (__ctype_get_mb_cur_max())

int atoi(const char *);
long atol(const char *);
double atof(const char *);
float strtof(const char *__VELA_RESTRICT, char **__VELA_RESTRICT);
double strtod(const char *__VELA_RESTRICT, char **__VELA_RESTRICT);
long double strtold(const char *__VELA_RESTRICT, char **__VELA_RESTRICT);
long strtol(const char *__VELA_RESTRICT, char **__VELA_RESTRICT, int);
unsigned long strtoul(const char *__VELA_RESTRICT, char **__VELA_RESTRICT, int);
#ifdef __VELA_HAVE_LLONG
long long atoll(const char *);
long long strtoll(const char *__VELA_RESTRICT, char **__VELA_RESTRICT, int);
unsigned long long strtoull(const char *__VELA_RESTRICT, char **__VELA_RESTRICT, int);
#endif

int rand(void);
void srand(unsigned);

void *malloc(size_t);
void *calloc(size_t, size_t);
void *realloc(void *, size_t);
void free(void *);
void *aligned_alloc(size_t, size_t);

__VELA_NORETURN void abort(void);
int atexit(void (*)(void));
__VELA_NORETURN void exit(int);
__VELA_NORETURN void _Exit(int);
int at_quick_exit(void (*)(void));
__VELA_NORETURN void quick_exit(int);

char *getenv(const char *);
int system(const char *);

void *bsearch(const void *, const void *, size_t, size_t, int (*)(const void *, const void *));
#if defined(__GNUC__) && defined(__OPTIMIZE__) && !defined(__OPTIMIZE_SIZE__) && \
    !defined(__NO_INLINE__) && !defined(__VELA_LIBRARY_BUILD)
/* Optimised callers get the search expanded in place, where the
   comparison can be expanded too; the library's bsearch is the same
   search, probe for probe. */
extern __inline __attribute__((__gnu_inline__)) void *
bsearch(const void *__key, const void *__base, size_t __nel, size_t __width,
        int (*__cmp)(const void *, const void *))
{
    /* Invariant: if a match exists, one lies among the __nel elements starting at __b. The char
       pointer makes the steps below count in bytes. As a gnu_inline body this is used for
       expansion only; a call that is not expanded goes to the library's symbol. */
    const char *__b = (const char *)__base;
    while (__nel > 0) {
        /* The probe is the middle element, or the upper of the two middle ones: index 2 for both 4
           and 5 elements. */
        const char *__p = __b + (__nel / 2) * __width;
        /* The key is the first argument on each call, so the comparison function may treat its two
           arguments as different types. */
        int __c = (*__cmp)(__key, __p);
        /* With several equal elements, the first one probed is returned, which need not be the
           first in the array. */
        if (__c == 0)
            return (void *)__p;
        if (__c < 0) {
            /* Keeps the elements before the probe and leaves __b alone: of 5, indices 0 and 1
               remain. */
            __nel /= 2;
        } else {
            __b = __p + __width;
            /* Drops the lower part and the probe itself: of 5, 5 - (2 + 1) = 2 remain, indices 3
               and 4. The extra 1 makes a single element shrink to zero, which ends the loop. */
            __nel -= __nel / 2 + 1;
        }
    }
    /* An empty array comes straight here without a call to the comparison function. */
    return 0;
}
#endif
void qsort(void *, size_t, size_t, int (*)(const void *, const void *));

int abs(int);
long labs(long);
div_t div(int, int);
ldiv_t ldiv(long, long);
#ifdef __VELA_HAVE_LLONG
long long llabs(long long);
lldiv_t lldiv(long long, long long);
#endif

int mblen(const char *, size_t);
int mbtowc(wchar_t *__VELA_RESTRICT, const char *__VELA_RESTRICT, size_t);
int wctomb(char *, wchar_t);
size_t mbstowcs(wchar_t *__VELA_RESTRICT, const char *__VELA_RESTRICT, size_t);
size_t wcstombs(char *__VELA_RESTRICT, const wchar_t *__VELA_RESTRICT, size_t);

#if defined(_POSIX_C_SOURCE) || defined(_XOPEN_SOURCE)
/* Reports failure through the returned error number, and hands over the block through the first
   argument. */
int posix_memalign(void **, size_t, size_t);
int setenv(const char *, const char *, int);
int unsetenv(const char *);
int mkstemp(char *);
int mkostemp(char *, int);
char *mkdtemp(char *);
int getsubopt(char **, char *const *, char **);
int rand_r(unsigned *);
char *realpath(const char *__VELA_RESTRICT, char *__VELA_RESTRICT);
long random(void);
void srandom(unsigned);
char *initstate(unsigned, char *, size_t);
char *setstate(char *);
int putenv(char *);
int posix_openpt(int);
int grantpt(int);
int unlockpt(int);
char *ptsname(int);
char *l64a(long);
long a64l(const char *);
void setkey(const char *);
double drand48(void);
double erand48(unsigned short[3]);
long lrand48(void);
long nrand48(unsigned short[3]);
long mrand48(void);
long jrand48(unsigned short[3]);
void srand48(long);
unsigned short *seed48(unsigned short[3]);
void lcong48(unsigned short[7]);
#endif

#ifdef _DEFAULT_SOURCE
#include <alloca.h>
char *mktemp(char *);
int mkstemps(char *, int);
int mkostemps(char *, int, int);
void *valloc(size_t);
void *memalign(size_t, size_t);
int getloadavg(double *, int);
int clearenv(void);
#include <bits/waitstatus.h>
void *reallocarray(void *, size_t, size_t);
/* The context pointer comes last, both here and in the comparison function's parameters, so
   callbacks written for the older BSD order do not fit. */
void qsort_r(void *, size_t, size_t, int (*)(const void *, const void *, void *), void *);
char *ecvt(double, int, int *, int *);
char *fcvt(double, int, int *, int *);
char *gcvt(double, int, char *);
#endif

#ifdef _GNU_SOURCE
#include <bits/locale_t.h>
char *secure_getenv(const char *);
int ptsname_r(int, char *, size_t);
char *get_current_dir_name(void);
float strtof_l(const char *__VELA_RESTRICT, char **__VELA_RESTRICT, locale_t);
double strtod_l(const char *__VELA_RESTRICT, char **__VELA_RESTRICT, locale_t);
long double strtold_l(const char *__VELA_RESTRICT, char **__VELA_RESTRICT, locale_t);
long strtol_l(const char *__VELA_RESTRICT, char **__VELA_RESTRICT, int, locale_t);
unsigned long strtoul_l(const char *__VELA_RESTRICT, char **__VELA_RESTRICT, int, locale_t);
long long strtoll_l(const char *__VELA_RESTRICT, char **__VELA_RESTRICT, int, locale_t);
unsigned long long strtoull_l(const char *__VELA_RESTRICT, char **__VELA_RESTRICT, int, locale_t);
#endif

__VELA_END_DECLS

#endif
