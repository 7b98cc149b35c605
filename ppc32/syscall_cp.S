# The system-call entry of cancellation points.
#
#   long __vela_syscall_cp_asm(volatile int *cancel_requested, long nr,
#                              long a, long b, long c, long d, long e, long f)
#
# A pending cancellation is tested before the kernel is entered.  The
# cancellation signal handler acts only when the interrupted program counter
# lies in [__vela_cp_begin, __vela_cp_end): the thread is then about to
# enter, or blocked in, the system call, and has not yet consumed its
# result.

	.text
	.align 2
	.globl __vela_syscall_cp_asm
	.hidden __vela_syscall_cp_asm
	.type __vela_syscall_cp_asm, @function
	.globl __vela_cp_begin
	.hidden __vela_cp_begin
	.globl __vela_cp_end
	.hidden __vela_cp_end
	.globl __vela_cp_cancel
	.hidden __vela_cp_cancel
__vela_syscall_cp_asm:
__vela_cp_begin:
	lwz 0, 0(3)
	cmpwi 0, 0
	bne- __vela_cp_cancel
	mr 0, 4
	mr 3, 5
	mr 4, 6
	mr 5, 7
	mr 6, 8
	mr 7, 9
	mr 8, 10
	sc
__vela_cp_end:
	bnslr+
	neg 3, 3
	blr
__vela_cp_cancel:
	b __vela_cancel
	.size __vela_syscall_cp_asm, . - __vela_syscall_cp_asm
	.section .note.GNU-stack, "", @progbits
