/* The machine context a signal handler receives on 32-bit PowerPC: the
 * kernel's ucontext, whose 8-byte signal mask and 30 spare words form our
 * 128-byte sigset_t. */
#ifndef _SYS_UCONTEXT_H
#define _SYS_UCONTEXT_H

#include <features.h>
#include <bits/types.h>
#include <bits/sigset.h>

#define __VELA_NGREG   48
#define __VELA_NFPREG  33
#define __VELA_NVRREG  33

#if defined(_DEFAULT_SOURCE) || defined(_GNU_SOURCE)
# define NGREG __VELA_NGREG
#endif

typedef unsigned long greg_t;
typedef greg_t gregset_t[__VELA_NGREG];
typedef struct {
	double fpregs[32];
	double fpscr;
} fpregset_t;
typedef struct {
	unsigned int vrregs[32][4];
	unsigned int vrsave;
	unsigned int __pad[2];
	unsigned int vscr;
} vrregset_t;

#ifndef _VELA_STACK_T
#define _VELA_STACK_T
typedef struct sigaltstack {
	void *ss_sp;
	int ss_flags;
	__vela_size_t ss_size;
} stack_t;
#endif

/* Register indices into gregs (the kernel's pt_regs order). */
#if defined(_GNU_SOURCE)
# define PT_R0   0
# define PT_R1   1
# define PT_R2   2
# define PT_NIP  32
# define PT_MSR  33
# define PT_ORIG_R3 34
# define PT_CTR  35
# define PT_LNK  36
# define PT_XER  37
# define PT_CCR  38
# define PT_MQ   39
# define PT_TRAP 40
# define PT_DAR  41
# define PT_DSISR 42
# define PT_RESULT 43
#endif

typedef struct {
	gregset_t gregs;
	fpregset_t fpregs;
	unsigned long __pad[2];
	vrregset_t vrregs __attribute__((__aligned__(16)));
} mcontext_t;

/* uc_mcontext.uc_regs points at the register area, which the kernel
 * places after the signal mask (16-byte aligned, at byte 192); programs
 * for 32-bit PowerPC reach the registers through that pointer. */
typedef struct __ucontext {
	unsigned long uc_flags;
	struct __ucontext *uc_link;
	stack_t uc_stack;
	int __uc_pad[7];
	union {
		mcontext_t *uc_regs;
	} uc_mcontext;
	sigset_t uc_sigmask;
	int __uc_pad2[3];
	mcontext_t __uc_reg_space;
} ucontext_t;

#endif
