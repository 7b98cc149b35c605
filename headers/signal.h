/* Signals on PowerPC Linux.  Signals 32, 33 and 34 are kept by the library
 * (timer threads, cancellation, calls made in every thread), so the real-
 * time range a program sees starts at 35. */
#ifndef _SIGNAL_H
#define _SIGNAL_H

#include <features.h>
#include <bits/types.h>

__VELA_BEGIN_DECLS

typedef int sig_atomic_t;

/* The special handlers are small integers cast to function pointers; they are compared or passed,
   and must not be called. */
#define SIG_ERR ((void (*)(int))-1)
#define SIG_DFL ((void (*)(int))0)
#define SIG_IGN ((void (*)(int))1)

#define SIGHUP     1
#define SIGINT     2
#define SIGQUIT    3
#define SIGILL     4
#define SIGTRAP    5
#define SIGABRT    6
#define SIGIOT     SIGABRT
#define SIGBUS     7
#define SIGFPE     8
#define SIGKILL    9
#define SIGUSR1   10
#define SIGSEGV   11
#define SIGUSR2   12
#define SIGPIPE   13
#define SIGALRM   14
#define SIGTERM   15
#define SIGSTKFLT 16
#define SIGCHLD   17
#define SIGCONT   18
#define SIGSTOP   19
#define SIGTSTP   20
#define SIGTTIN   21
#define SIGTTOU   22
#define SIGURG    23
#define SIGXCPU   24
#define SIGXFSZ   25
#define SIGVTALRM 26
#define SIGPROF   27
#define SIGWINCH  28
#define SIGIO     29
/* Shares its number with SIGIO, so a switch cannot have a case for both; the same holds for SIGIOT
   with SIGABRT and SIGUNUSED with SIGSYS. */
#define SIGPOLL   SIGIO
#define SIGPWR    30
#define SIGSYS    31
#define SIGUNUSED SIGSYS

/* One more than the highest signal number. */
#define _NSIG 65
#if defined(_DEFAULT_SOURCE)
/* Signals run from 1 to 64, so an array of NSIG elements can be indexed directly by signal number. */
# define NSIG _NSIG
#endif

int __libc_current_sigrtmin(void);
int __libc_current_sigrtmax(void);
/* A function call rather than a constant, so it cannot be used in #if, as a case label or as the
   size of a static array. */
#define SIGRTMIN (__libc_current_sigrtmin())
#define SIGRTMAX (__libc_current_sigrtmax())

/* Takes a signal number and a handler, and returns the previous handler or SIG_ERR. */
void (*signal(int, void (*)(int)))(int);
int raise(int);

#if defined(_POSIX_C_SOURCE) || defined(_XOPEN_SOURCE)

#include <bits/size_t.h>
#include <bits/pid_t.h>
#include <bits/uid_t.h>
#include <bits/clock_t.h>
#include <bits/sigset.h>
#include <bits/timespec.h>
#include <bits/pthreadtypes.h>

/* How the given set changes the mask: added to it, removed from it, or put in its place. */
#define SIG_BLOCK   0
#define SIG_UNBLOCK 1
#define SIG_SETMASK 2
/* A handler value for sigset, which blocks the signal instead of installing a function. */
#define SIG_HOLD ((void (*)(int))2)

#define SA_NOCLDSTOP 0x00000001
#define SA_NOCLDWAIT 0x00000002
/* Selects the three-argument sa_sigaction; without it the handler is called through sa_handler. */
#define SA_SIGINFO   0x00000004
#define SA_ONSTACK   0x08000000
#define SA_RESTART   0x10000000
#define SA_NODEFER   0x40000000
/* Too large for a signed int, so the constant is unsigned and turns the sign bit of sa_flags on. */
#define SA_RESETHAND 0x80000000
#if defined(_DEFAULT_SOURCE)
# define SA_NOMASK   SA_NODEFER
# define SA_ONESHOT  SA_RESETHAND
# define SA_RESTORER 0x04000000
#endif

#define SS_ONSTACK 1
#define SS_DISABLE 2
/* sigaltstack refuses smaller stacks; SIGSTKSZ leaves room for a handler
 * beyond the kernel's largest signal frame on this processor. */
#define MINSIGSTKSZ 4096
#define SIGSTKSZ    10240

#include <bits/sigevent.h>

/* The kernel's siginfo: three words, then 116 bytes that depend on the
 * signal. */
typedef struct {
	int si_signo;
	int si_errno;
	int si_code;
	union {
		/* 29 ints make the 116 bytes; with the three leading words the record is 128 bytes long. */
		int __pad[29];
		struct {
			pid_t si_pid;
			uid_t si_uid;
		} __kill;
		struct {
			int si_timerid;
			int si_overrun;
			/* At byte 8 of the union, the same place as in __rt, so the one si_value macro serves
			   timers and queued signals alike. */
			union sigval si_value;
		} __timer;
		struct {
			/* The process and user IDs open __kill, __rt and __chld in the same order, which lets
			   si_pid and si_uid go through __kill for all three. */
			pid_t si_pid;
			uid_t si_uid;
			union sigval si_value;
		} __rt;
		struct {
			pid_t si_pid;
			uid_t si_uid;
			int si_status;
			clock_t si_utime;
			clock_t si_stime;
		} __chld;
		struct {
			void *si_addr;
			union {
				short si_addr_lsb;
				struct {
					/* Stands where si_addr_lsb lies, so the pointers that follow start at the next
					   aligned offset instead of on top of it. */
					short __dummy;
					void *si_lower;
					void *si_upper;
				} __bnd;
				struct {
					short __dummy;
					unsigned int si_pkey;
				} __pk;
			} __u;
		} __fault;
		struct {
			long si_band;
			int si_fd;
		} __poll;
		struct {
			void *si_call_addr;
			int si_syscall;
			unsigned int si_arch;
		} __sys;
	} __si;
} siginfo_t;
/* These macros must come after the structure, or they would rewrite its member declarations. The
   inner si_pid is not expanded again, since a macro does not expand within itself. */
#define si_pid       __si.__kill.si_pid
#define si_uid       __si.__kill.si_uid
#define si_timerid   __si.__timer.si_timerid
#define si_overrun   __si.__timer.si_overrun
#define si_value     __si.__rt.si_value
/* Expands in two steps: si_value.sival_int, then __si.__rt.si_value.sival_int. */
#define si_int       si_value.sival_int
#define si_ptr       si_value.sival_ptr
#define si_status    __si.__chld.si_status
#define si_utime     __si.__chld.si_utime
#define si_stime     __si.__chld.si_stime
#define si_addr      __si.__fault.si_addr
#define si_addr_lsb  __si.__fault.__u.si_addr_lsb
#define si_lower     __si.__fault.__u.__bnd.si_lower
#define si_upper     __si.__fault.__u.__bnd.si_upper
#define si_pkey      __si.__fault.__u.__pk.si_pkey
#define si_band      __si.__poll.si_band
#define si_fd        __si.__poll.si_fd
#define si_call_addr __si.__sys.si_call_addr
#define si_syscall   __si.__sys.si_syscall
#define si_arch      __si.__sys.si_arch

struct sigaction {
	/* Both handler forms share storage, so set one of them and let SA_SIGINFO say which it is. */
	union {
		void (*sa_handler)(int);
		void (*sa_sigaction)(int, siginfo_t *, void *);
	} __sa_handler;
	sigset_t sa_mask;
	int sa_flags;
	void (*sa_restorer)(void);
};
#define sa_handler   __sa_handler.sa_handler
#define sa_sigaction __sa_handler.sa_sigaction

#define SI_ASYNCNL  (-60)
#define SI_TKILL    (-6)
#define SI_SIGIO    (-5)
#define SI_ASYNCIO  (-4)
#define SI_MESGQ    (-3)
#define SI_TIMER    (-2)
#define SI_QUEUE    (-1)
/* Codes at or below zero mark signals raised by calls such as kill or sigqueue, while the kernel's
   own reports are positive. */
#define SI_USER     0
#define SI_KERNEL   0x80

/* The numbers restart for each signal, so si_code has to be read with si_signo: 1 is ILL_ILLOPC
   for SIGILL, SEGV_MAPERR for SIGSEGV and CLD_EXITED for SIGCHLD. */
#define ILL_ILLOPC 1
#define ILL_ILLOPN 2
#define ILL_ILLADR 3
#define ILL_ILLTRP 4
#define ILL_PRVOPC 5
#define ILL_PRVREG 6
#define ILL_COPROC 7
#define ILL_BADSTK 8
#define FPE_INTDIV 1
#define FPE_INTOVF 2
#define FPE_FLTDIV 3
#define FPE_FLTOVF 4
#define FPE_FLTUND 5
#define FPE_FLTRES 6
#define FPE_FLTINV 7
#define FPE_FLTSUB 8
#define SEGV_MAPERR 1
#define SEGV_ACCERR 2
#define SEGV_BNDERR 3
#define SEGV_PKUERR 4
#define BUS_ADRALN 1
#define BUS_ADRERR 2
#define BUS_OBJERR 3
#define BUS_MCEERR_AR 4
#define BUS_MCEERR_AO 5
#define TRAP_BRKPT 1
#define TRAP_TRACE 2
#define TRAP_BRANCH 3
#define TRAP_HWBKPT 4
#define CLD_EXITED 1
#define CLD_KILLED 2
#define CLD_DUMPED 3
#define CLD_TRAPPED 4
#define CLD_STOPPED 5
#define CLD_CONTINUED 6
#define POLL_IN  1
#define POLL_OUT 2
#define POLL_MSG 3
#define POLL_ERR 4
#define POLL_PRI 5
#define POLL_HUP 6

/* Signal 0 sends nothing and just checks that the target exists and may be signalled. */
int kill(pid_t, int);
/* A null new action just queries the current one; the old action is stored when the third argument
   is not null. */
int sigaction(int, const struct sigaction *__VELA_RESTRICT, struct sigaction *__VELA_RESTRICT);
int sigaddset(sigset_t *, int);
int sigdelset(sigset_t *, int);
/* A set must go through this or sigfillset before sigaddset, sigdelset or sigismember use it. */
int sigemptyset(sigset_t *);
int sigfillset(sigset_t *);
int sigismember(const sigset_t *, int);
int sigpending(sigset_t *);
int sigprocmask(int, const sigset_t *__VELA_RESTRICT, sigset_t *__VELA_RESTRICT);
/* Swaps in the mask and waits as one step, so a signal cannot slip in between; it returns -1 with
   EINTR after a handler has run. */
int sigsuspend(const sigset_t *);
/* Returns an error number and stores the signal through the pointer, while sigwaitinfo returns the
   signal number itself. The signals should be blocked beforehand. */
int sigwait(const sigset_t *__VELA_RESTRICT, int *__VELA_RESTRICT);
int sigwaitinfo(const sigset_t *__VELA_RESTRICT, siginfo_t *__VELA_RESTRICT);
int __VELA_TIME64(sigtimedwait, __sigtimedwait_time64, (const sigset_t *__VELA_RESTRICT, siginfo_t *__VELA_RESTRICT,
                 const struct timespec *__VELA_RESTRICT));
int sigqueue(pid_t, int, const union sigval);
/* Changes the calling thread's mask and returns an error number instead of setting errno. */
int pthread_sigmask(int, const sigset_t *__VELA_RESTRICT, sigset_t *__VELA_RESTRICT);
int pthread_kill(pthread_t, int);
void psiginfo(const siginfo_t *, const char *);
void psignal(int, const char *);
#endif

#if defined(_XOPEN_SOURCE) || defined(_DEFAULT_SOURCE)
#include <sys/ucontext.h>
int killpg(pid_t, int);
int sigaltstack(const stack_t *__VELA_RESTRICT, stack_t *__VELA_RESTRICT);
int sighold(int);
int sigignore(int);
/* A nonzero second argument makes system calls fail with EINTR on this signal; zero makes them
   restart. */
int siginterrupt(int, int);
int sigpause(int);
int sigrelse(int);
void (*sigset(int, void (*)(int)))(int);
#endif

#if defined(_DEFAULT_SOURCE)
typedef void (*sig_t)(int);
void (*bsd_signal(int, void (*)(int)))(int);
#endif

#if defined(_GNU_SOURCE)
typedef void (*sighandler_t)(int);
int sigisemptyset(const sigset_t *);
int sigorset(sigset_t *, const sigset_t *, const sigset_t *);
int sigandset(sigset_t *, const sigset_t *, const sigset_t *);
int pthread_sigqueue(pthread_t, int, const union sigval);
/* Takes the thread group, then the thread, so a recycled thread ID in another process is not hit. */
int tgkill(pid_t, pid_t, int);
void (*__sysv_signal(int, void (*)(int)))(int);
#endif

__VELA_END_DECLS

#endif
