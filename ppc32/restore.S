# The restorers: where a signal handler returns to.  sigaction names one in
# every action it installs (SA_RESTORER): rt_sigreturn for SA_SIGINFO
# handlers, whose frame holds a siginfo and a ucontext, sigreturn for the
# others.  Neither returns: the kernel resumes the interrupted context.

#include <bits/syscall.h>

	.text
	.align 2
	.globl __vela_restore
	.hidden __vela_restore
	.type __vela_restore, @function
__vela_restore:
	li 0, __NR_sigreturn
	sc
	.size __vela_restore, . - __vela_restore

	.globl __vela_restore_rt
	.hidden __vela_restore_rt
	.type __vela_restore_rt, @function
__vela_restore_rt:
	li 0, __NR_rt_sigreturn
	sc
	.size __vela_restore_rt, . - __vela_restore_rt
	.section .note.GNU-stack, "", @progbits
