/*
 * Declares calendar time, broken-down time, clocks and timers. time supplies a count of seconds,
 * gmtime and localtime split it into a struct tm, mktime and timegm turn that back into a count,
 * and strftime formats it. The POSIX, X/Open and GNU parts depend on feature macros, and many
 * calls that carry a time value give __VELA_TIME64 a second name.
 */
#ifndef _TIME_H
#define _TIME_H

#include <features.h>
#include <bits/types.h>

__VELA_BEGIN_DECLS

#include <bits/null.h>

#include <bits/size_t.h>
#include <bits/clock_t.h>
#include <bits/timespec.h>

/* Eleven words; the last two give the zone of a local time. */
struct tm {
	int tm_sec;
	int tm_min;
	int tm_hour;
	int tm_mday;
	/* Counts from 0, so December is 11. */
	int tm_mon;
	/* Counts from 1900, so 2024 is stored as 124. */
	int tm_year;
	int tm_wday;
	int tm_yday;
	/* Positive for summer time, 0 for standard time, negative to let mktime decide. */
	int tm_isdst;
#if defined(_DEFAULT_SOURCE)
	/* Seconds east of UTC, the opposite sign to timezone: a zone one hour ahead has 3600 here and
	   -3600 there. */
	long tm_gmtoff;
	const char *tm_zone;
#else
	long __tm_gmtoff;
	const char *__tm_zone;
#endif
};

#define CLOCKS_PER_SEC 1000000L
#define TIME_UTC 1

clock_t clock(void);
double __VELA_TIME64(difftime, __difftime64, (time_t, time_t));
/* Reads the fields as local time and brings them into range, so month 12 becomes January of the
   next year. A result of -1 may be an error or a real time. */
time_t __VELA_TIME64(mktime, __mktime64, (struct tm *));
time_t __VELA_TIME64(time, __time64, (time_t *));
char *asctime(const struct tm *);
char *__VELA_TIME64(ctime, __ctime64, (const time_t *));
/* The result may be overwritten by a later call; gmtime_r writes to the caller's structure
   instead. */
struct tm *__VELA_TIME64(gmtime, __gmtime64, (const time_t *));
struct tm *__VELA_TIME64(localtime, __localtime64, (const time_t *));
/* Returns 0 when the text and its null do not fit, and the buffer's contents are then unspecified. */
size_t strftime(char *__VELA_RESTRICT, size_t, const char *__VELA_RESTRICT,
                const struct tm *__VELA_RESTRICT);
#if (defined(__STDC_VERSION__) && __STDC_VERSION__ >= 201112L) || \
    (defined(__cplusplus) && __cplusplus >= 201703L) || defined(_DEFAULT_SOURCE)
int __VELA_TIME64(timespec_get, __timespec_get_time64, (struct timespec *, int));
#endif
#if (defined(__STDC_VERSION__) && __STDC_VERSION__ > 201710L) || defined(_DEFAULT_SOURCE)
int __VELA_TIME64(timespec_getres, __timespec_getres_time64, (struct timespec *, int));
#endif

#if defined(_POSIX_C_SOURCE) || defined(_XOPEN_SOURCE)
#include <bits/locale_t.h>
#include <bits/pid_t.h>
#include <bits/timer_t.h>

/* A zero it_value disarms a timer; a zero it_interval makes it fire once. */
struct itimerspec {
	struct timespec it_interval;
	struct timespec it_value;
};
/* Declares the tag at file scope; first seen inside timer_create's parameter list, it would name a
   type local to that prototype. */
struct sigevent;

#define CLOCK_REALTIME           0
#define CLOCK_MONOTONIC          1
#define CLOCK_PROCESS_CPUTIME_ID 2
#define CLOCK_THREAD_CPUTIME_ID  3
#define CLOCK_MONOTONIC_RAW      4
#define CLOCK_REALTIME_COARSE    5
#define CLOCK_MONOTONIC_COARSE   6
#define CLOCK_BOOTTIME           7
#define CLOCK_REALTIME_ALARM     8
#define CLOCK_BOOTTIME_ALARM     9
#define CLOCK_SGI_CYCLE         10
#define CLOCK_TAI               11
#define TIMER_ABSTIME 1

extern char *tzname[2];
extern long timezone;
extern int daylight;
void tzset(void);

char *asctime_r(const struct tm *__VELA_RESTRICT, char *__VELA_RESTRICT);
char *__VELA_TIME64(ctime_r, __ctime64_r, (const time_t *, char *));
struct tm *__VELA_TIME64(gmtime_r, __gmtime64_r, (const time_t *__VELA_RESTRICT, struct tm *__VELA_RESTRICT));
struct tm *__VELA_TIME64(localtime_r, __localtime64_r, (const time_t *__VELA_RESTRICT, struct tm *__VELA_RESTRICT));
size_t strftime_l(char *__VELA_RESTRICT, size_t, const char *__VELA_RESTRICT,
                  const struct tm *__VELA_RESTRICT, locale_t);

int __VELA_TIME64(clock_getres, __clock_getres_time64, (clockid_t, struct timespec *));
int __VELA_TIME64(clock_gettime, __clock_gettime64, (clockid_t, struct timespec *));
int __VELA_TIME64(clock_settime, __clock_settime64, (clockid_t, const struct timespec *));
/* Returns the error number itself instead of setting errno. With TIMER_ABSTIME no remaining time
   is written, as the deadline stays the same. */
int __VELA_TIME64(clock_nanosleep, __clock_nanosleep_time64, (clockid_t, int, const struct timespec *, struct timespec *));
int clock_getcpuclockid(pid_t, clockid_t *);
int __VELA_TIME64(nanosleep, __nanosleep_time64, (const struct timespec *, struct timespec *));

int timer_create(clockid_t, struct sigevent *__VELA_RESTRICT, timer_t *__VELA_RESTRICT);
int timer_delete(timer_t);
int __VELA_TIME64(timer_gettime, __timer_gettime64, (timer_t, struct itimerspec *));
int __VELA_TIME64(timer_settime, __timer_settime64, (timer_t, int, const struct itimerspec *__VELA_RESTRICT,
                  struct itimerspec *__VELA_RESTRICT));
int timer_getoverrun(timer_t);
#endif

#if defined(_XOPEN_SOURCE) || defined(_DEFAULT_SOURCE)
extern int getdate_err;
struct tm *getdate(const char *);
/* Returns the first character not read, or null if the text does not match. */
char *strptime(const char *__VELA_RESTRICT, const char *__VELA_RESTRICT,
               struct tm *__VELA_RESTRICT);
#endif

#if defined(_DEFAULT_SOURCE)
int __VELA_TIME64(stime, __stime64, (const time_t *));
time_t __VELA_TIME64(timegm, __timegm_time64, (struct tm *));
time_t timelocal(struct tm *);
#endif

#if defined(_GNU_SOURCE)
/* Returns the error number that getdate would put in getdate_err. */
int getdate_r(const char *, struct tm *);
#endif

__VELA_END_DECLS

#endif
