# Starting a thread.
#
#   long __vela_clone(int (*fn)(void *), void *stack, unsigned long flags,
#                     void *arg, int *ptid, void *tls, int *ctid)
#
# The kernel's clone on this processor takes (flags, stack, parent tid
# address, tls, child tid address).  fn and arg ride across the call in
# r30 and r31, which the child inherits.  The child's stack is `stack`
# aligned down to 16 with a zero back-chain word 16 bytes below it, so the
# first frame ends every backtrace and fn may save its link register in
# the 16 bytes above.  The child passes fn's result to the exit call; the
# parent returns the new id or a negative error number.

#include <bits/syscall.h>

	.text
	.align 2
	.globl __vela_clone
	.hidden __vela_clone
	.type __vela_clone, @function
__vela_clone:
	stwu 1, -16(1)
	stw 30, 8(1)
	stw 31, 12(1)
	mr 30, 3
	mr 31, 6
	clrrwi 4, 4, 4
	li 0, 0
	stwu 0, -16(4)
	mr 3, 5
	mr 5, 7
	mr 6, 8
	mr 7, 9
	li 0, __NR_clone
	sc
	bns+ 1f
	neg 3, 3
	b 2f
1:	cmpwi 3, 0
	bne 2f
	# The child, on its new stack with its thread pointer installed.
	mtctr 30
	mr 3, 31
	bctrl
3:	li 0, __NR_exit
	sc
	b 3b
2:	lwz 30, 8(1)
	lwz 31, 12(1)
	addi 1, 1, 16
	blr
	.size __vela_clone, . - __vela_clone
	.section .note.GNU-stack, "", @progbits
