# The shared library's ELF entry point.  The kernel enters here with r1 at
# the initial stack (argument count, arguments, environment, auxiliary
# vector) when this library is a program's interpreter or is run as a
# command.  Nothing is relocated yet: the dynamic section is found from the
# link-time offset stored after the first branch, and stage 1 is reached
# with a PC-relative branch to a hidden function.
	.text
	# Weak, so that a static link that happens to pull in the loader's
	# objects (a test of its internals) does not need a dynamic section.
	.weak _DYNAMIC
	.globl _dlstart
	.hidden _dlstart
	.type _dlstart, @function
_dlstart:
	bl 1f
	.long _DYNAMIC - .
1:	mflr 4
	lwz 5, 0(4)
	add 4, 4, 5            # r4 = the dynamic section
	mr 3, 1                # r3 = the kernel's stack pointer
	clrrwi 1, 1, 4         # a 16-byte aligned frame that ends stack traces
	li 0, 0
	stwu 1, -16(1)
	mtlr 0
	stw 0, 0(1)
	bl dlstart_c
	b .
	.size _dlstart, . - _dlstart

# enter_program(stack, entry): hands the process to a program's entry point
# with the stack pointer at its argument count, as the kernel would.
	.globl enter_program
	.hidden enter_program
	.type enter_program, @function
enter_program:
	mr 1, 3
	mtctr 4
	li 0, 0
	mtlr 0
	li 3, 0
	li 4, 0
	li 7, 0                # no termination function for the program
	bctr
	.size enter_program, . - enter_program
	.section .note.GNU-stack, "", @progbits
