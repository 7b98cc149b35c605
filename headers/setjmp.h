/* Non-local jumps.  The buffer holds the link register, r1, the condition
 * register and r14-r31 (one word each), then f14-f31 as doubles from
 * byte 88; sigsetjmp keeps two scratch words at bytes 448 and 460 and the
 * saved signal mask (8 bytes) at byte 452. */
#ifndef _SETJMP_H
#define _SETJMP_H

#include <features.h>

__VELA_BEGIN_DECLS

typedef struct __jmp_buf_tag {
	__extension__ unsigned long long __jb[56];
	unsigned long __fl;
	unsigned long __ss[128 / sizeof(long)];
} jmp_buf[1];

#if defined(__GNUC__)
# define __VELA_RETURNS_TWICE __attribute__((__returns_twice__))
#else
# define __VELA_RETURNS_TWICE
#endif

int setjmp(jmp_buf) __VELA_RETURNS_TWICE;
__VELA_NORETURN void longjmp(jmp_buf, int);
#define setjmp setjmp

#if defined(_POSIX_C_SOURCE) || defined(_XOPEN_SOURCE)
typedef jmp_buf sigjmp_buf;
int sigsetjmp(sigjmp_buf, int) __VELA_RETURNS_TWICE;
__VELA_NORETURN void siglongjmp(sigjmp_buf, int);
#endif

#if defined(_XOPEN_SOURCE) || defined(_DEFAULT_SOURCE)
int _setjmp(jmp_buf) __VELA_RETURNS_TWICE;
__VELA_NORETURN void _longjmp(jmp_buf, int);
#endif

__VELA_END_DECLS

#endif
