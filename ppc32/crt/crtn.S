# Epilogues of _init and _fini.
	.section .init, "ax", @progbits
	lwz 0, 36(1)
	mtlr 0
	addi 1, 1, 32
	blr

	.section .fini, "ax", @progbits
	lwz 0, 36(1)
	mtlr 0
	addi 1, 1, 32
	blr
	.section .note.GNU-stack, "", @progbits
