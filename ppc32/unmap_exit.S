# The last steps of a detached thread that owns its memory.
#
#   void __vela_unmap_exit(void *base, size_t size)
#
# Unmaps its stack and descriptor and ends the task without touching
# memory in between: from the munmap on there is no stack to use.  The
# caller has blocked every signal.

#include <bits/syscall.h>

	.text
	.align 2
	.globl __vela_unmap_exit
	.hidden __vela_unmap_exit
	.type __vela_unmap_exit, @function
__vela_unmap_exit:
	li 0, __NR_munmap
	sc
1:	li 3, 0
	li 0, __NR_exit
	sc
	b 1b
	.size __vela_unmap_exit, . - __vela_unmap_exit
	.section .note.GNU-stack, "", @progbits
