/*
 * Declares the calls that read and set resource limits and scheduling priority and that report
 * resource use. An RLIMIT_ index picks the limit held in a struct rlimit, a RUSAGE_ value picks
 * whose use fills a struct rusage, and the priority calls take a PRIO_ kind with an id.
 */
#ifndef _SYS_RESOURCE_H
#define _SYS_RESOURCE_H

#include <features.h>
#include <bits/types.h>
#include <bits/timeval.h>

__VELA_BEGIN_DECLS

#include <bits/pid_t.h>
#include <bits/id_t.h>
typedef __vela_rlim_t rlim_t;

/* The cast comes before the complement so that every bit of rlim_t is set, whatever its width. */
#define RLIM_INFINITY  (~(rlim_t)0)
#define RLIM_SAVED_MAX RLIM_INFINITY
#define RLIM_SAVED_CUR RLIM_INFINITY

#define RLIMIT_CPU        0
#define RLIMIT_FSIZE      1
#define RLIMIT_DATA       2
#define RLIMIT_STACK      3
#define RLIMIT_CORE       4
#define RLIMIT_RSS        5
#define RLIMIT_NPROC      6
#define RLIMIT_NOFILE     7
#define RLIMIT_MEMLOCK    8
#define RLIMIT_AS         9
#define RLIMIT_LOCKS      10
#define RLIMIT_SIGPENDING 11
#define RLIMIT_MSGQUEUE   12
#define RLIMIT_NICE       13
#define RLIMIT_RTPRIO     14
#define RLIMIT_RTTIME     15
/* One more than the highest index, 15, so it can size an array with a slot for each limit. */
#define RLIMIT_NLIMITS    16
#define RLIM_NLIMITS      RLIMIT_NLIMITS
#define RLIMIT_OFILE      RLIMIT_NOFILE

#define RUSAGE_SELF     0
#define RUSAGE_CHILDREN (-1)
#define RUSAGE_THREAD   1

#define PRIO_MIN (-20)
#define PRIO_MAX 20
#define PRIO_PROCESS 0
#define PRIO_PGRP    1
#define PRIO_USER    2

struct rlimit {
	/* The soft limit, the one enforced; it may not exceed rlim_max. */
	rlim_t rlim_cur;
	rlim_t rlim_max;
};

struct rusage {
	struct timeval ru_utime;
	struct timeval ru_stime;
	/* Counted in kilobytes on Linux. */
	long ru_maxrss;
	long ru_ixrss;
	long ru_idrss;
	long ru_isrss;
	long ru_minflt;
	long ru_majflt;
	long ru_nswap;
	long ru_inblock;
	long ru_oublock;
	long ru_msgsnd;
	long ru_msgrcv;
	long ru_nsignals;
	long ru_nvcsw;
	long ru_nivcsw;
};

/* A priority of -1 is valid, so a caller must clear errno first and check it afterwards to
   recognise an error. */
int getpriority(int, id_t);
int setpriority(int, id_t, int);
int getrlimit(int, struct rlimit *);
int setrlimit(int, const struct rlimit *);
int __VELA_TIME64(getrusage, __getrusage_time64, (int, struct rusage *));

#if defined(_GNU_SOURCE)
int prlimit(pid_t, int, const struct rlimit *, struct rlimit *);
#endif

#ifdef __VELA_LFS64_NAMES
# define rlimit64 rlimit
typedef rlim_t rlim64_t;
# define getrlimit64 getrlimit
# define setrlimit64 setrlimit
# define prlimit64 prlimit
#endif

__VELA_END_DECLS

#endif
