#include "runtime/syscall.h"
#include <stdarg.h>

// Reads exactly six argument words, whatever the caller passed: unused ones
// are whatever the registers held, and the kernel ignores them.
VELA_EXPORT long syscall(long n, ...)
{
    va_list ap;
    va_start(ap, n);
    long a = va_arg(ap, long), b = va_arg(ap, long), c = va_arg(ap, long);
    long d = va_arg(ap, long), e = va_arg(ap, long), f = va_arg(ap, long);
    va_end(ap);
    return vela::finish_syscall(vela::raw_syscall(n, a, b, c, d, e, f));
}
