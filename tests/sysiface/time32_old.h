/* The interface of the older ABI, in which time_t and the seconds of
 * struct timespec and struct timeval were 32 bits: the records, and the
 * prototypes of the unsuffixed entry points under names of their own
 * (old_*), bound to the plain symbols with asm labels.  A program using
 * these calls what a program built for that ABI called, while the
 * library's headers, which map the plain names to the 64-bit entries,
 * stay usable beside them. */
#ifndef VELA_TEST_TIME32_OLD_H
#define VELA_TEST_TIME32_OLD_H

#include <poll.h>
#include <pthread.h>
#include <semaphore.h>
#include <signal.h>
#include <stddef.h>
#include <sys/select.h>
#include <sys/socket.h>
#include <sys/types.h>
#include <threads.h>
#include <time.h>

/* Relies on long being 32 bits wide on the target; with a wider long, every record below would
   lose the old layout. */
typedef long old_time_t;
struct old_timespec { long tv_sec, tv_nsec; };
struct old_timeval { long tv_sec, tv_usec; };
struct old_itimerspec { struct old_timespec it_interval, it_value; };
struct old_itimerval { struct old_timeval it_interval, it_value; };
/* Takes 72 bytes with a 32-bit long: two 8-byte times, then 14 counters of 4 bytes. The usage test
   puts guard bytes straight after it, so a wrong array length here would hide or fake an overrun. */
struct old_rusage { struct old_timeval ru_utime, ru_stime; long counters[14]; };
struct old_utimbuf { old_time_t actime, modtime; };
struct old_timeb { old_time_t time; unsigned short millitm; short timezone, dstflag; };
/* Field order and widths are the layout itself. With 4-byte int and long the named fields end at
   byte 84, and the 11 reserved ints bring the record to 128. */
struct old_timex {
	unsigned modes;
	long offset, freq, maxerror, esterror;
	int status;
	long constant, precision, tolerance;
	struct old_timeval time;
	long tick, ppsfreq, jitter;
	int shift;
	long stabil, jitcnt, calcnt, errcnt, stbcnt;
	int tai;
	int reserved[11];
};
/* The old stat record is the first 104 bytes of the 64-bit one. */
#define OLD_STAT_BYTES 104

/* The params argument carries its own parentheses, so its commas don't split the macro call.
   Because name is used only with # and ##, it is not macro-expanded first: stime gives old_stime
   bound to "stime", even if a header defines that name as a macro. */
#define OLD(ret, name, params) ret old_##name params __asm__(#name)

OLD(old_time_t, time, (old_time_t *));
OLD(int, clock_gettime, (clockid_t, struct old_timespec *));
OLD(int, clock_getres, (clockid_t, struct old_timespec *));
OLD(int, clock_settime, (clockid_t, const struct old_timespec *));
OLD(int, clock_nanosleep, (clockid_t, int, const struct old_timespec *, struct old_timespec *));
OLD(int, nanosleep, (const struct old_timespec *, struct old_timespec *));
OLD(int, recvmmsg, (int, struct mmsghdr *, unsigned, int, struct old_timespec *));
OLD(int, thrd_sleep, (const struct old_timespec *, struct old_timespec *));
OLD(int, gettimeofday, (struct old_timeval *, void *));
OLD(int, settimeofday, (const struct old_timeval *, const void *));
OLD(int, stime, (const old_time_t *));
OLD(int, timespec_get, (struct old_timespec *, int));
OLD(int, ftime, (struct old_timeb *));
OLD(int, adjtime, (const struct old_timeval *, struct old_timeval *));
OLD(int, adjtimex, (struct old_timex *));
OLD(int, clock_adjtime, (clockid_t, struct old_timex *));

OLD(struct tm *, gmtime, (const old_time_t *));
OLD(struct tm *, gmtime_r, (const old_time_t *, struct tm *));
OLD(struct tm *, localtime, (const old_time_t *));
OLD(struct tm *, localtime_r, (const old_time_t *, struct tm *));
OLD(char *, ctime, (const old_time_t *));
OLD(char *, ctime_r, (const old_time_t *, char *));
/* Both times go by value, so the prototype also decides how the arguments are passed, not just how
   memory is read. */
OLD(double, difftime, (old_time_t, old_time_t));
OLD(old_time_t, mktime, (struct tm *));
OLD(old_time_t, timegm, (struct tm *));

OLD(int, getitimer, (int, struct old_itimerval *));
OLD(int, setitimer, (int, const struct old_itimerval *, struct old_itimerval *));
OLD(int, timer_gettime, (timer_t, struct old_itimerspec *));
OLD(int, timer_settime, (timer_t, int, const struct old_itimerspec *, struct old_itimerspec *));
OLD(int, timerfd_gettime, (int, struct old_itimerspec *));
OLD(int, timerfd_settime, (int, int, const struct old_itimerspec *, struct old_itimerspec *));

/* The buffer is untyped so that tests can pass a larger byte array and look past the record's end;
   it must hold at least OLD_STAT_BYTES. */
OLD(int, stat, (const char *, void *));
OLD(int, lstat, (const char *, void *));
OLD(int, fstat, (int, void *));
OLD(int, fstatat, (int, const char *, void *, int));
/* The leading int in these four is the record version, for which the tests pass 3; in __fxstatat
   it comes before the directory descriptor. */
OLD(int, __xstat, (int, const char *, void *));
OLD(int, __lxstat, (int, const char *, void *));
OLD(int, __fxstat, (int, int, void *));
OLD(int, __fxstatat, (int, int, const char *, void *, int));

OLD(int, utime, (const char *, const struct old_utimbuf *));
/* Element 0 is the access time and element 1 the modification time. Microseconds are scaled on the
   way: 123456 reads back as 123456000 ns. */
OLD(int, utimes, (const char *, const struct old_timeval[2]));
OLD(int, lutimes, (const char *, const struct old_timeval[2]));
OLD(int, futimes, (int, const struct old_timeval[2]));
OLD(int, futimesat, (int, const char *, const struct old_timeval[2]));
/* A tv_nsec of UTIME_OMIT leaves that time alone: after {7, UTIME_OMIT} the modification time is
   still 86400. */
OLD(int, futimens, (int, const struct old_timespec[2]));
OLD(int, utimensat, (int, const char *, const struct old_timespec[2], int));

OLD(int, getrusage, (int, struct old_rusage *));
OLD(pid_t, wait3, (int *, int, struct old_rusage *));
OLD(pid_t, wait4, (pid_t, int *, int, struct old_rusage *));

/* The timeout is not const because the remaining time is written into it, so callers must set it
   again before each call. The pselect and ppoll timeouts below are const and can be reused. */
OLD(int, select, (int, fd_set *, fd_set *, fd_set *, struct old_timeval *));
OLD(int, pselect, (int, fd_set *, fd_set *, fd_set *, const struct old_timespec *, const sigset_t *));
OLD(int, ppoll, (struct pollfd *, nfds_t, const struct old_timespec *, const sigset_t *));
OLD(int, sigtimedwait, (const sigset_t *, siginfo_t *, const struct old_timespec *));
/* This deadline and the next are absolute, while the sigtimedwait and semtimedop timeouts are
   relative. */
OLD(int, mq_timedsend, (int, const char *, size_t, unsigned, const struct old_timespec *));
OLD(ssize_t, mq_timedreceive, (int, char *, size_t, unsigned *, const struct old_timespec *));
OLD(int, semtimedop, (int, void *, size_t, const struct old_timespec *));
OLD(int, sched_rr_get_interval, (pid_t, struct old_timespec *));

/* Deadlines from here to mtx_timedlock are absolute. The pthread calls return the error number,
   sem_timedwait returns -1 and sets errno, and the last two return thrd_ codes. */
OLD(int, pthread_cond_timedwait, (pthread_cond_t *, pthread_mutex_t *, const struct old_timespec *));
OLD(int, pthread_mutex_timedlock, (pthread_mutex_t *, const struct old_timespec *));
OLD(int, pthread_rwlock_timedrdlock, (pthread_rwlock_t *, const struct old_timespec *));
OLD(int, pthread_rwlock_timedwrlock, (pthread_rwlock_t *, const struct old_timespec *));
OLD(int, pthread_timedjoin_np, (pthread_t, void **, const struct old_timespec *));
OLD(int, sem_timedwait, (sem_t *, const struct old_timespec *));
OLD(int, cnd_timedwait, (cnd_t *, mtx_t *, const struct old_timespec *));
OLD(int, mtx_timedlock, (mtx_t *, const struct old_timespec *));

/* Declared at file scope because a struct first named inside a parameter list would be a separate
   type, local to that prototype. */
struct aiocb;
OLD(int, aio_suspend, (const struct aiocb *const[], int, const struct old_timespec *));

#endif
