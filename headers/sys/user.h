/* The register layout a debugger reads (the kernel's pt_regs). */
#ifndef _SYS_USER_H
#define _SYS_USER_H

#include <features.h>

/* Comes to 44 words in the order of the PT_ indices of <sys/ucontext.h>, so nip is word 32 and
   result is word 43. */
struct pt_regs {
	unsigned long gpr[32];
	unsigned long nip;
	unsigned long msr;
	/* Keeps r3 as it was on entry to a system call, since the return value overwrites gpr[3]. */
	unsigned long orig_gpr3;
	unsigned long ctr;
	unsigned long link;
	unsigned long xer;
	unsigned long ccr;
	unsigned long mq;
	unsigned long trap;
	unsigned long dar;
	unsigned long dsisr;
	unsigned long result;
};

struct user {
	struct pt_regs regs;
	unsigned long u_tsize;
	unsigned long u_dsize;
	unsigned long u_ssize;
	unsigned long start_code;
	unsigned long start_data;
	unsigned long start_stack;
	long signal;
	struct pt_regs *u_ar0;
	unsigned long magic;
	char u_comm[32];
};

#endif
