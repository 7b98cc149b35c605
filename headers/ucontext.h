/*
 * Declares calls that save, build and switch user-level execution contexts.
 */
#ifndef _UCONTEXT_H
#define _UCONTEXT_H

#include <features.h>
#include <sys/ucontext.h>

__VELA_BEGIN_DECLS
int getcontext(ucontext_t *);
int setcontext(const ucontext_t *);
/* The context must first be filled by getcontext and given a stack. */
void makecontext(ucontext_t *, void (*)(void), int, ...);
int swapcontext(ucontext_t *__VELA_RESTRICT, const ucontext_t *__VELA_RESTRICT);
__VELA_END_DECLS

#endif
