/*
 * Supplies the requests, stop events and options with which one process traces another through
 * ptrace. Each PTRACE_O_TRACE option named after an event is 1 shifted by that event's number, so
 * PTRACE_EVENT_FORK, 1, gives 2 and PTRACE_EVENT_SECCOMP, 7, gives 0x80. With
 * PTRACE_O_TRACESYSGOOD at bit 0 they fill the low byte, and PTRACE_O_MASK adds bits 20 and 21 to
 * make 0x3000ff. PTRACE_EVENT_STOP has no option; it belongs to tracees attached with
 * PTRACE_SEIZE.
 */
#ifndef _SYS_PTRACE_H
#define _SYS_PTRACE_H

#include <features.h>

__VELA_BEGIN_DECLS

#define PTRACE_TRACEME               0
#define PTRACE_PEEKTEXT              1
#define PTRACE_PEEKDATA              2
#define PTRACE_PEEKUSR               3
#define PTRACE_POKETEXT              4
#define PTRACE_POKEDATA              5
#define PTRACE_POKEUSR               6
#define PTRACE_CONT                  7
#define PTRACE_KILL                  8
#define PTRACE_SINGLESTEP            9
#define PTRACE_ATTACH                16
#define PTRACE_DETACH                17
#define PTRACE_SYSCALL               24
#define PTRACE_SETOPTIONS            0x4200
#define PTRACE_GETEVENTMSG           0x4201
#define PTRACE_GETSIGINFO            0x4202
#define PTRACE_SETSIGINFO            0x4203
#define PTRACE_GETREGSET             0x4204
#define PTRACE_SETREGSET             0x4205
#define PTRACE_SEIZE                 0x4206
#define PTRACE_INTERRUPT             0x4207
#define PTRACE_LISTEN                0x4208
#define PTRACE_PEEKSIGINFO           0x4209
#define PTRACE_GETSIGMASK            0x420a
#define PTRACE_SETSIGMASK            0x420b
#define PTRACE_SECCOMP_GET_FILTER    0x420c
#define PTRACE_SECCOMP_GET_METADATA  0x420d
#define PTRACE_GET_SYSCALL_INFO      0x420e
#define PTRACE_SYSCALL_INFO_NONE     0
#define PTRACE_SYSCALL_INFO_ENTRY    1
#define PTRACE_SYSCALL_INFO_EXIT     2
#define PTRACE_SYSCALL_INFO_SECCOMP  3
#define PTRACE_GET_RSEQ_CONFIGURATION 0x420f
#define PTRACE_EVENTMSG_SYSCALL_ENTRY 1
#define PTRACE_EVENTMSG_SYSCALL_EXIT 2
#define PTRACE_EVENT_FORK            1
#define PTRACE_EVENT_VFORK           2
#define PTRACE_EVENT_CLONE           3
#define PTRACE_EVENT_EXEC            4
#define PTRACE_EVENT_VFORK_DONE      5
#define PTRACE_EVENT_EXIT            6
#define PTRACE_EVENT_SECCOMP         7
#define PTRACE_EVENT_STOP            128
#define PTRACE_O_TRACESYSGOOD        1
#define PTRACE_GETVRREGS             0x12
#define PTRACE_SETVRREGS             0x13
#define PTRACE_GETEVRREGS            0x14
#define PTRACE_SETEVRREGS            0x15
#define PTRACE_GETVSRREGS            0x1b
#define PTRACE_SETVSRREGS            0x1c
#define PTRACE_SYSEMU                0x1d
#define PTRACE_SYSEMU_SINGLESTEP     0x1e
#define PTRACE_GET_DEBUGREG          0x19
#define PTRACE_SET_DEBUGREG          0x1a
#define PTRACE_GETREGS               0xc
#define PTRACE_SETREGS               0xd
#define PTRACE_GETFPREGS             0xe
#define PTRACE_SETFPREGS             0xf
#define PTRACE_GETREGS64             0x16
#define PTRACE_SETREGS64             0x17
#define PTRACE_SINGLEBLOCK           0x100
#define PT_TRACE_ME PTRACE_TRACEME
#define PTRACE_PEEKUSER PTRACE_PEEKUSR
#define PTRACE_POKEUSER PTRACE_POKEUSR
#define PTRACE_O_TRACEFORK      (1 << PTRACE_EVENT_FORK)
#define PTRACE_O_TRACEVFORK     (1 << PTRACE_EVENT_VFORK)
#define PTRACE_O_TRACECLONE     (1 << PTRACE_EVENT_CLONE)
#define PTRACE_O_TRACEEXEC      (1 << PTRACE_EVENT_EXEC)
#define PTRACE_O_TRACEVFORKDONE (1 << PTRACE_EVENT_VFORK_DONE)
#define PTRACE_O_TRACEEXIT      (1 << PTRACE_EVENT_EXIT)
#define PTRACE_O_TRACESECCOMP   (1 << PTRACE_EVENT_SECCOMP)
#define PTRACE_O_EXITKILL       (1 << 20)
#define PTRACE_O_SUSPEND_SECCOMP (1 << 21)
#define PTRACE_O_MASK           (0x000000ff | PTRACE_O_EXITKILL | PTRACE_O_SUSPEND_SECCOMP)
#define PTRACE_PEEKSIGINFO_SHARED 1

struct __ptrace_peeksiginfo_args {
	/* Position in the signal queue to start from. PTRACE_PEEKSIGINFO takes this record as its
	   address argument and copies the signals without removing them. */
	__extension__ unsigned long long off;
	/* Zero reads the thread's own queue, PTRACE_PEEKSIGINFO_SHARED the one shared by the process. */
	unsigned int flags;
	/* Upper limit on the entries copied; the data buffer must have room for that many siginfo_t. */
	int nr;
};

/* The peek requests return the word they read, and that word may itself be -1. A caller therefore
   clears errno beforehand and checks it afterwards to tell data from failure. */
long ptrace(int, ...);

__VELA_END_DECLS

#endif
