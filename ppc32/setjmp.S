# Non-local jumps.
#
# The buffer (jmp_buf, laid out by <setjmp.h>):
#     0  the link register (where setjmp returns to)
#     4  r1
#     8  the condition register
#    12  r14-r31, one word each
#    88  f14-f31, one double each
#   448  sigsetjmp: its caller's return address
#   452  sigsetjmp: the saved signal mask (8 bytes, the kernel's set)
#   460  sigsetjmp: its caller's r14
# Only the registers the ABI makes callee-saved are kept; r2 (the thread
# pointer) and r13 (the small-data base) never change within a thread.

#include <bits/syscall.h>

#define JB_LR    0
#define JB_R1    4
#define JB_CR    8
#define JB_GPR  12
#define JB_FPR  88
#define JB_RET 448
#define JB_MASK 452
#define JB_R14 460
#define MASK_BYTES 8
#define HOW_BLOCK 0
#define HOW_SETMASK 2

	.text
	.align 2
	.globl setjmp
	.type setjmp, @function
	.globl _setjmp
	.type _setjmp, @function
	.globl __setjmp
	.type __setjmp, @function
	.globl __vela_setjmp
	.hidden __vela_setjmp
	.type __vela_setjmp, @function
setjmp:
_setjmp:
__setjmp:
__vela_setjmp:
	mflr 0
	stw 0, JB_LR(3)
	stw 1, JB_R1(3)
	mfcr 0
	stw 0, JB_CR(3)
	stmw 14, JB_GPR(3)
	stfd 14, JB_FPR+0*8(3)
	stfd 15, JB_FPR+1*8(3)
	stfd 16, JB_FPR+2*8(3)
	stfd 17, JB_FPR+3*8(3)
	stfd 18, JB_FPR+4*8(3)
	stfd 19, JB_FPR+5*8(3)
	stfd 20, JB_FPR+6*8(3)
	stfd 21, JB_FPR+7*8(3)
	stfd 22, JB_FPR+8*8(3)
	stfd 23, JB_FPR+9*8(3)
	stfd 24, JB_FPR+10*8(3)
	stfd 25, JB_FPR+11*8(3)
	stfd 26, JB_FPR+12*8(3)
	stfd 27, JB_FPR+13*8(3)
	stfd 28, JB_FPR+14*8(3)
	stfd 29, JB_FPR+15*8(3)
	stfd 30, JB_FPR+16*8(3)
	stfd 31, JB_FPR+17*8(3)
	li 3, 0
	blr
	.size setjmp, . - setjmp
	.size _setjmp, . - _setjmp
	.size __setjmp, . - __setjmp
	.size __vela_setjmp, . - __vela_setjmp

# longjmp(env, val): setjmp returns val again, or 1 when val is 0.
	.globl longjmp
	.type longjmp, @function
	.globl _longjmp
	.type _longjmp, @function
	.globl siglongjmp
	.type siglongjmp, @function
longjmp:
_longjmp:
siglongjmp:
	lwz 0, JB_LR(3)
	mtlr 0
	lwz 1, JB_R1(3)
	lwz 0, JB_CR(3)
	mtcr 0
	lmw 14, JB_GPR(3)
	lfd 14, JB_FPR+0*8(3)
	lfd 15, JB_FPR+1*8(3)
	lfd 16, JB_FPR+2*8(3)
	lfd 17, JB_FPR+3*8(3)
	lfd 18, JB_FPR+4*8(3)
	lfd 19, JB_FPR+5*8(3)
	lfd 20, JB_FPR+6*8(3)
	lfd 21, JB_FPR+7*8(3)
	lfd 22, JB_FPR+8*8(3)
	lfd 23, JB_FPR+9*8(3)
	lfd 24, JB_FPR+10*8(3)
	lfd 25, JB_FPR+11*8(3)
	lfd 26, JB_FPR+12*8(3)
	lfd 27, JB_FPR+13*8(3)
	lfd 28, JB_FPR+14*8(3)
	lfd 29, JB_FPR+15*8(3)
	lfd 30, JB_FPR+16*8(3)
	lfd 31, JB_FPR+17*8(3)
	mr. 3, 4
	bnelr+
	li 3, 1
	blr
	.size longjmp, . - longjmp
	.size _longjmp, . - _longjmp
	.size siglongjmp, . - siglongjmp

# sigsetjmp(env, save).  Without save it is setjmp, entered by a tail branch
# so that a later longjmp returns straight to the caller.  With save it
# calls setjmp itself, so that both returns, the direct one and the one
# through siglongjmp, come back here: the direct one stores the current
# mask in the buffer, the other installs the stored one.  The caller's
# return address and r14 are kept in the buffer, and r14 carries the
# buffer across the call (setjmp saves it, longjmp brings it back).  The
# value to return rides in the link register across the system call, which
# preserves it.
	.globl sigsetjmp
	.type sigsetjmp, @function
	.globl __sigsetjmp
	.type __sigsetjmp, @function
sigsetjmp:
__sigsetjmp:
	cmpwi 4, 0
	beq- __vela_setjmp
	mflr 0
	stw 0, JB_RET(3)
	stw 14, JB_R14(3)
	mr 14, 3
	bl __vela_setjmp
	mtlr 3
	cmpwi 3, 0
	li 0, __NR_rt_sigprocmask
	li 6, MASK_BYTES
	bne- 1f
	li 3, HOW_BLOCK
	li 4, 0
	addi 5, 14, JB_MASK
	b 2f
1:	li 3, HOW_SETMASK
	addi 4, 14, JB_MASK
	li 5, 0
2:	sc
	mflr 3
	lwz 0, JB_RET(14)
	mtlr 0
	lwz 14, JB_R14(14)
	blr
	.size sigsetjmp, . - sigsetjmp
	.size __sigsetjmp, . - __sigsetjmp
	.section .note.GNU-stack, "", @progbits
