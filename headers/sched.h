/*
 * Controls how the kernel schedules processes and, for GNU programs, which CPUs they may use and
 * what clone, unshare and setns share or separate. CPU sets are plain bit arrays handled by
 * macros, then passed with their byte size to the affinity calls. The macros ending in _S take
 * that size explicitly; the short ones assume a full cpu_set_t.
 */
#ifndef _SCHED_H
#define _SCHED_H

#include <features.h>
#include <bits/types.h>
#include <bits/timespec.h>

__VELA_BEGIN_DECLS

#include <bits/pid_t.h>

struct sched_param {
	int sched_priority;
};

#define SCHED_OTHER    0
#define SCHED_FIFO     1
#define SCHED_RR       2
#define SCHED_BATCH    3
#define SCHED_IDLE     5
#define SCHED_DEADLINE 6
/* A flag to OR into the policy, not a policy itself: SCHED_FIFO with it is 0x40000001. */
#define SCHED_RESET_ON_FORK 0x40000000

int sched_get_priority_max(int);
int sched_get_priority_min(int);
int sched_getparam(pid_t, struct sched_param *);
int sched_getscheduler(pid_t);
int __VELA_TIME64(sched_rr_get_interval, __sched_rr_get_interval_time64, (pid_t, struct timespec *));
int sched_setparam(pid_t, const struct sched_param *);
int sched_setscheduler(pid_t, int, const struct sched_param *);
int sched_yield(void);

#if defined(_GNU_SOURCE)
/* The low byte of the clone flags carries the signal sent to the parent when the child ends. */
# define CSIGNAL       0x000000ff
/* Lies inside the CSIGNAL byte, so clone would read it as part of the exit signal; it is meant for
   unshare. */
# define CLONE_NEWTIME 0x00000080
# define CLONE_VM      0x00000100
# define CLONE_FS      0x00000200
# define CLONE_FILES   0x00000400
# define CLONE_SIGHAND 0x00000800
# define CLONE_PIDFD   0x00001000
# define CLONE_PTRACE  0x00002000
# define CLONE_VFORK   0x00004000
# define CLONE_PARENT  0x00008000
/* The kernel accepts this only together with CLONE_SIGHAND, which in turn needs CLONE_VM. */
# define CLONE_THREAD  0x00010000
# define CLONE_NEWNS   0x00020000
# define CLONE_SYSVSEM 0x00040000
# define CLONE_SETTLS  0x00080000
# define CLONE_PARENT_SETTID  0x00100000
# define CLONE_CHILD_CLEARTID 0x00200000
# define CLONE_DETACHED 0x00400000
# define CLONE_UNTRACED 0x00800000
# define CLONE_CHILD_SETTID 0x01000000
# define CLONE_NEWCGROUP 0x02000000
# define CLONE_NEWUTS  0x04000000
# define CLONE_NEWIPC  0x08000000
# define CLONE_NEWUSER 0x10000000
# define CLONE_NEWPID  0x20000000
# define CLONE_NEWNET  0x40000000
# define CLONE_IO      0x80000000

/* A CPU set of 1024 bits, as the kernel's affinity calls take it. */
# define CPU_SETSIZE 1024
typedef struct {
	/* With a four-byte long this is 1024 / 32 = 32 words, 128 bytes. */
	unsigned long __bits[CPU_SETSIZE / (8 * sizeof(long))];
} cpu_set_t;

/* With a four-byte long, CPU 37 is in word 37 / 32 = 1 at bit 37 % 32 = 5, mask 0x20. */
# define __VELA_CPU_WORD(i) ((i) / (8 * sizeof(long)))
# define __VELA_CPU_BIT(i)  (1UL << ((i) % (8 * sizeof(long))))
/* The size is in bytes and the index is checked against 8 * size bits. A negative index becomes a
   huge size_t and is ignored too. The index is evaluated up to three times, so it must have no
   side effects. */
# define CPU_SET_S(i, size, set) ((size_t)(i) < 8 * (size) ? \
	((set)->__bits[__VELA_CPU_WORD(i)] |= __VELA_CPU_BIT(i)) : 0)
# define CPU_CLR_S(i, size, set) ((size_t)(i) < 8 * (size) ? \
	((set)->__bits[__VELA_CPU_WORD(i)] &= ~__VELA_CPU_BIT(i)) : 0)
/* The double negation turns the masked word into 0 or 1; an index outside the set reads as 0. */
# define CPU_ISSET_S(i, size, set) ((size_t)(i) < 8 * (size) ? \
	!!((set)->__bits[__VELA_CPU_WORD(i)] & __VELA_CPU_BIT(i)) : 0)
# define CPU_ZERO_S(size, set) ((void)__builtin_memset((set), 0, (size)))
# define CPU_COUNT_S(size, set) __sched_cpucount((size), (set))
# define CPU_SET(i, set)   CPU_SET_S(i, sizeof(cpu_set_t), set)
# define CPU_CLR(i, set)   CPU_CLR_S(i, sizeof(cpu_set_t), set)
# define CPU_ISSET(i, set) CPU_ISSET_S(i, sizeof(cpu_set_t), set)
# define CPU_ZERO(set)     CPU_ZERO_S(sizeof(cpu_set_t), set)
# define CPU_COUNT(set)    CPU_COUNT_S(sizeof(cpu_set_t), set)
/* Rounds up to whole longs: with four-byte longs, 33 CPUs give (33 + 31) / 32 = 2 words, 8 bytes. */
# define CPU_ALLOC_SIZE(n) ((((n) + 8 * sizeof(long) - 1) / (8 * sizeof(long))) * sizeof(long))
/* calloc makes the new set empty; the result can be null. Use it with the _S macros and
   CPU_ALLOC_SIZE(n), since the short forms would touch a full 128 bytes. */
# define CPU_ALLOC(n)      ((cpu_set_t *)__builtin_calloc(1, CPU_ALLOC_SIZE(n)))
# define CPU_FREE(set)     __builtin_free(set)
# define CPU_EQUAL_S(size, a, b) (!__builtin_memcmp((a), (b), (size)))
# define CPU_EQUAL(a, b)   CPU_EQUAL_S(sizeof(cpu_set_t), a, b)

/* The prototypes use the built-in __SIZE_TYPE__ because the size_t header is included after them. */
int __sched_cpucount(__SIZE_TYPE__, const cpu_set_t *);
int sched_getaffinity(pid_t, __SIZE_TYPE__, cpu_set_t *);
int sched_setaffinity(pid_t, __SIZE_TYPE__, const cpu_set_t *);
int sched_getcpu(void);
/* The second argument is the top of the child's stack, as stacks grow downwards here. */
int clone(int (*)(void *), void *, int, void *, ...);
int unshare(int);
int setns(int, int);
#include <bits/size_t.h>
#endif

__VELA_END_DECLS

#endif
