# User contexts: getcontext, setcontext, swapcontext, and the start
# trampoline of makecontext (sysiface/makecontext.cpp).
#
# ucontext_t (<sys/ucontext.h>) holds at byte 48 the pointer uc_regs to
# its register area and at byte 52 the signal mask (the kernel's 8 bytes
# first); getcontext uses its own area at byte 192 and points uc_regs at
# it, while a context the kernel gave a signal handler points into the
# signal frame.  Registers are read through uc_regs alone.
#
# The register area (mcontext_t) is the kernel's: gregs[48] in pt_regs
# order (r0-r31, then nip 32, ctr 35, link 36, xer 37, ccr 38), then
# f0-f31 and the FPSCR, 8 bytes each, from byte 192.
#
# getcontext records the callee-saved state (r1, r13-r31, f14-f31, the
# condition register and FPSCR) with nip and link set to its return
# address and r3 to 0, so that resuming it returns 0 from getcontext.
# setcontext loads r0, r1 and r3-r31 (r3-r10 carry makecontext's
# arguments), f14-f31, FPSCR, CR, XER and the link register, and jumps to
# nip through the count register.  r2, the thread pointer, is never
# loaded: a context resumes on the thread that resumes it.  A context
# from a signal frame resumes with the registers above but loses its
# count register, which carries the jump.

#include <bits/syscall.h>

#define UC_LINK      4
#define UC_REGS     48
#define UC_SIGMASK  52
#define UC_REGSPACE 192
#define GR(n)      ((n) * 4)
#define NIP        GR(32)
#define CTR        GR(35)
#define LNK        GR(36)
#define XER        GR(37)
#define CCR        GR(38)
#define FR(n)      (192 + (n) * 8)
#define FPSCR      FR(32)
#define MASK_BYTES 8
#define HOW_BLOCK 0
#define HOW_SETMASK 2

# The library's reserved signals (32 in the first mask word, 33 and 34 in
# the second) never show in a saved mask, as with sigprocmask, so that
# resuming a context saved inside a library handler does not block them.
.macro strip_reserved base
	lwz 0, UC_SIGMASK(\base)
	rlwinm 0, 0, 0, 1, 31
	stw 0, UC_SIGMASK(\base)
	lwz 0, UC_SIGMASK+4(\base)
	rlwinm 0, 0, 0, 0, 29
	stw 0, UC_SIGMASK+4(\base)
.endm

# Stores the callee-saved state into the register area at r11, with nip
# and link the return address; clobbers r0 and f0.
.macro save_state
	stw 1, GR(1)(11)
	stw 2, GR(2)(11)
	stmw 13, GR(13)(11)
	li 0, 0
	stw 0, GR(3)(11)
	mflr 0
	stw 0, NIP(11)
	stw 0, LNK(11)
	mfcr 0
	stw 0, CCR(11)
	mfxer 0
	stw 0, XER(11)
	.irp n, 14,15,16,17,18,19,20,21,22,23,24,25,26,27,28,29,30,31
	stfd \n, FR(\n)(11)
	.endr
	mffs 0
	stfd 0, FPSCR(11)
.endm

	.text
	.align 2
	.globl getcontext
	.type getcontext, @function
getcontext:
	addi 11, 3, UC_REGSPACE
	stw 11, UC_REGS(3)
	save_state
	mr 31, 3
	addi 5, 3, UC_SIGMASK
	li 3, HOW_BLOCK
	li 4, 0
	li 6, MASK_BYTES
	li 0, __NR_rt_sigprocmask
	sc
	strip_reserved 31
	lwz 31, UC_REGSPACE+GR(31)(31)
	li 3, 0
	blr
	.size getcontext, . - getcontext

# setcontext(ucp): the mask first, then the registers; does not return.
	.globl setcontext
	.type setcontext, @function
	.globl __vela_setcontext
	.hidden __vela_setcontext
	.type __vela_setcontext, @function
setcontext:
__vela_setcontext:
	mr 31, 3
	addi 4, 3, UC_SIGMASK
	li 3, HOW_SETMASK
	li 5, 0
	li 6, MASK_BYTES
	li 0, __NR_rt_sigprocmask
	sc
	b .Lload
	.size setcontext, . - setcontext
	.size __vela_setcontext, . - __vela_setcontext

# swapcontext(oucp, ucp): saves into oucp as getcontext does, exchanges
# the masks in one call, and loads ucp.  Resuming oucp returns 0.
	.globl swapcontext
	.type swapcontext, @function
swapcontext:
	addi 11, 3, UC_REGSPACE
	stw 11, UC_REGS(3)
	save_state
	mr 30, 3
	mr 31, 4
	addi 5, 3, UC_SIGMASK
	addi 4, 4, UC_SIGMASK
	li 3, HOW_SETMASK
	li 6, MASK_BYTES
	li 0, __NR_rt_sigprocmask
	sc
	strip_reserved 30
.Lload:
	lwz 11, UC_REGS(31)
	.irp n, 14,15,16,17,18,19,20,21,22,23,24,25,26,27,28,29,30,31
	lfd \n, FR(\n)(11)
	.endr
	lfd 0, FPSCR(11)
	mtfsf 0xff, 0
	lwz 0, NIP(11)
	mtctr 0
	lwz 0, LNK(11)
	mtlr 0
	lwz 0, CCR(11)
	mtcr 0
	lwz 0, XER(11)
	mtxer 0
	lwz 0, GR(0)(11)
	lwz 1, GR(1)(11)
	lwz 3, GR(3)(11)
	lwz 4, GR(4)(11)
	lwz 5, GR(5)(11)
	lwz 6, GR(6)(11)
	lwz 7, GR(7)(11)
	lwz 8, GR(8)(11)
	lwz 9, GR(9)(11)
	lwz 10, GR(10)(11)
	lwz 12, GR(12)(11)
	lmw 13, GR(13)(11)
	lwz 11, GR(11)(11)
	bctr
	.size swapcontext, . - swapcontext

# Where a function started by makecontext returns to: r31 holds the
# context's uc_link (makecontext put it there, and the function kept it,
# r31 being callee-saved); __vela_context_end resumes it or exits.
	.globl __vela_context_start
	.hidden __vela_context_start
	.type __vela_context_start, @function
__vela_context_start:
	mr 3, 31
	b __vela_context_end
	.size __vela_context_start, . - __vela_context_start
	.section .note.GNU-stack, "", @progbits
