/* The ISO C headers in strict C11 with no feature-test macro keep to the
 * names ISO C gives them: no POSIX or BSD macro leaks in. */
// vela-test: cflags=-U_GNU_SOURCE -std=c11 -pedantic -Wextra -Werror
#include <assert.h>
#include <errno.h>
#include <inttypes.h>
#include <iso646.h>
#include <limits.h>
#include <locale.h>
#include <setjmp.h>
#include <signal.h>
#include <stdalign.h>
#include <stdarg.h>
#include <stdbool.h>
#include <stddef.h>
#include <stdint.h>
#include <stdlib.h>
#include <stdnoreturn.h>
#include <threads.h>
#include <time.h>

#if defined(_POSIX_C_SOURCE) || defined(_XOPEN_SOURCE) || defined(_DEFAULT_SOURCE)
# error a feature-test macro was defined by the headers in strict mode
#endif
#if defined(SA_RESTART) || defined(SIGSTKSZ) || defined(NSIG) || defined(SIG_BLOCK)
# error POSIX signal names visible in strict ISO C
#endif
#if defined(CLOCK_REALTIME) || defined(TIMER_ABSTIME)
# error POSIX clock names visible in strict ISO C
#endif
#if defined(PATH_MAX) || defined(SSIZE_MAX) || defined(PAGESIZE)
# error POSIX limits visible in strict ISO C
#endif
#if defined(LC_ALL_MASK) || defined(LC_GLOBAL_LOCALE)
# error POSIX locale names visible in strict ISO C
#endif
#if defined(WNOHANG) || defined(alloca)
# error BSD names visible from <stdlib.h> in strict ISO C
#endif
#if !defined(TIME_UTC)
# error C11 names missing
#endif

/* struct tm keeps its zone fields under reserved names. */
_Static_assert(sizeof(struct tm) == 44, "struct tm");
_Static_assert(offsetof(struct tm, __tm_zone) == 40, "tm_zone");

int main(void)
{
	return 0;
}
