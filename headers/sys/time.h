/*
 * Declares interval timers, clock calls and calls that set file times, all based on struct
 * timeval, with macros that compare, add and subtract such values. The arithmetic macros expect
 * tv_usec between 0 and 999999 and keep their result in that range.
 */
#ifndef _SYS_TIME_H
#define _SYS_TIME_H

#include <features.h>
#include <bits/types.h>
#include <bits/timeval.h>
#include <sys/select.h>

__VELA_BEGIN_DECLS

#define ITIMER_REAL    0
#define ITIMER_VIRTUAL 1
#define ITIMER_PROF    2

struct itimerval {
	/* The value reloaded at each expiry; zero makes the timer fire once. */
	struct timeval it_interval;
	/* The time until the next expiry; setting it to zero disarms the timer. */
	struct timeval it_value;
};

int __VELA_TIME64(getitimer, __getitimer_time64, (int, struct itimerval *));
int __VELA_TIME64(setitimer, __setitimer_time64, (int, const struct itimerval *__VELA_RESTRICT, struct itimerval *__VELA_RESTRICT));
int __VELA_TIME64(utimes, __utimes_time64, (const char *, const struct timeval[2]));

#if defined(_DEFAULT_SOURCE)
struct timezone {
	int tz_minuteswest;
	int tz_dsttime;
};
int __VELA_TIME64(gettimeofday, __gettimeofday_time64, (struct timeval *__VELA_RESTRICT, void *__VELA_RESTRICT));
int __VELA_TIME64(settimeofday, __settimeofday_time64, (const struct timeval *, const struct timezone *));
int __VELA_TIME64(adjtime, __adjtime64, (const struct timeval *, struct timeval *));
int __VELA_TIME64(futimes, __futimes_time64, (int, const struct timeval[2]));
int __VELA_TIME64(futimesat, __futimesat_time64, (int, const char *, const struct timeval[2]));
int __VELA_TIME64(lutimes, __lutimes_time64, (const char *, const struct timeval[2]));

#define timerisset(t) ((t)->tv_sec || (t)->tv_usec)
#define timerclear(t) ((t)->tv_sec = (t)->tv_usec = 0)
/* Microseconds decide only when the seconds are equal. */
#define timercmp(s, t, op) ((s)->tv_sec == (t)->tv_sec ? \
	(s)->tv_usec op (t)->tv_usec : (s)->tv_sec op (t)->tv_sec)
/* Carries at most one second: 1.7 s + 2.6 s gives 3 s and 1300000 us, which becomes 4 s and 300000
   us. */
#define timeradd(s, t, a) (void)((a)->tv_sec = (s)->tv_sec + (t)->tv_sec, \
	((a)->tv_usec = (s)->tv_usec + (t)->tv_usec) >= 1000000 && \
	((a)->tv_usec -= 1000000, (a)->tv_sec++))
/* Borrows a second when the microseconds go negative: 3.2 s - 1.5 s gives 2 s and -300000 us,
   which becomes 1 s and 700000 us. */
#define timersub(s, t, a) (void)((a)->tv_sec = (s)->tv_sec - (t)->tv_sec, \
	((a)->tv_usec = (s)->tv_usec - (t)->tv_usec) < 0 && \
	((a)->tv_usec += 1000000, (a)->tv_sec--))
#endif

#if defined(_GNU_SOURCE)
#define TIMEVAL_TO_TIMESPEC(tv, ts) ((ts)->tv_sec = (tv)->tv_sec, \
	(ts)->tv_nsec = (tv)->tv_usec * 1000, (void)0)
/* Takes its arguments in the same order as the macro above, so here the destination comes first.
   The division drops any part of a microsecond: 1999 ns becomes 1 us. */
#define TIMESPEC_TO_TIMEVAL(tv, ts) ((tv)->tv_sec = (ts)->tv_sec, \
	(tv)->tv_usec = (ts)->tv_nsec / 1000, (void)0)
#endif

__VELA_END_DECLS

#endif
