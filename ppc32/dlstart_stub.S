# The shared library's entry point when it is run as the program
# interpreter.  Until the loader is in place, it exits with status 127.
	.text
	.globl _dlstart
	.hidden _dlstart
	.type _dlstart, @function
_dlstart:
	li 0, 234
	li 3, 127
	sc
	b _dlstart
	.size _dlstart, . - _dlstart
	.section .note.GNU-stack, "", @progbits
