# Prologues of _init and _fini; objects may add code to .init and .fini,
# and crtn.o closes both functions.
	.section .init, "ax", @progbits
	.align 2
	.globl _init
	.type _init, @function
_init:
	stwu 1, -32(1)
	mflr 0
	stw 0, 36(1)

	.section .fini, "ax", @progbits
	.align 2
	.globl _fini
	.type _fini, @function
_fini:
	stwu 1, -32(1)
	mflr 0
	stw 0, 36(1)
	.section .note.GNU-stack, "", @progbits
