/*
 * Declares the calls that collect a child's change of state, the options they take and macros that
 * build or test a status word.
 */
#ifndef _SYS_WAIT_H
#define _SYS_WAIT_H

#include <features.h>
#include <bits/types.h>
#include <bits/waitstatus.h>

__VELA_BEGIN_DECLS

#include <bits/pid_t.h>
#include <bits/uid_t.h>
#include <bits/id_t.h>

typedef enum {
	P_ALL = 0,
	P_PID = 1,
	P_PGID = 2,
	P_PIDFD = 3
} idtype_t;

/* waitid needs at least one of WEXITED, WSTOPPED and WCONTINUED. */
#define WSTOPPED   2
#define WEXITED    4
#define WCONTINUED 8
#define WNOWAIT    0x01000000
#define __WNOTHREAD 0x20000000
#define __WALL     0x40000000
#define __WCLONE   0x80000000

pid_t wait(int *);
pid_t waitpid(pid_t, int *, int);

#if defined(_POSIX_C_SOURCE) || defined(_XOPEN_SOURCE)
#include <signal.h>
int waitid(idtype_t, id_t, siginfo_t *, int);
#endif

#if defined(_DEFAULT_SOURCE)
#include <sys/resource.h>
# define WCOREFLAG 0x80
# define WCOREDUMP(s) ((s) & WCOREFLAG)
/* W_EXITCODE(3, 0) is 0x300: the exit code sits above the low byte, which holds the signal and
   core flag. */
# define W_EXITCODE(ret, sig) ((ret) << 8 | (sig))
/* A low byte of 0x7f marks a stop, so signal 19 gives 0x137f. */
# define W_STOPCODE(sig) ((sig) << 8 | 0x7f)
pid_t __VELA_TIME64(wait3, __wait3_time64, (int *, int, struct rusage *));
pid_t __VELA_TIME64(wait4, __wait4_time64, (pid_t, int *, int, struct rusage *));
#endif

__VELA_END_DECLS

#endif
