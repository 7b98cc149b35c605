# Calling a function of the kernel's vDSO.
#
#   long __vela_vdso_call(const void *fn, long a, long b)
#
# The vDSO's functions report failure as a system call does, with the
# summary-overflow bit of CR0 set and the error number in r3, which a C
# caller cannot see: the result here is 0 or the negated error number.

	.text
	.align 2
	.globl __vela_vdso_call
	.hidden __vela_vdso_call
	.type __vela_vdso_call, @function
__vela_vdso_call:
	mflr 0
	stwu 1, -16(1)
	stw 0, 20(1)
	mtctr 3
	mr 3, 4
	mr 4, 5
	bctrl
	bns+ 1f
	neg 3, 3
1:	lwz 0, 20(1)
	addi 1, 1, 16
	mtlr 0
	blr
	.size __vela_vdso_call, . - __vela_vdso_call
	.section .note.GNU-stack, "", @progbits
