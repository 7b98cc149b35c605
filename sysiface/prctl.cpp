// Process control and execution domains.
#include "runtime/syscall.h"
#include <stdarg.h>
#include <sys/personality.h>
#include <sys/prctl.h>

using namespace vela;

// Every option takes at most four more words; reading four is harmless
// for those that take fewer.
VELA_EXPORT int prctl(int option, ...)
{
    va_list ap;
    va_start(ap, option);
    unsigned long a = va_arg(ap, unsigned long), b = va_arg(ap, unsigned long),
                  c = va_arg(ap, unsigned long), d = va_arg(ap, unsigned long);
    va_end(ap);
    return (int)finish_syscall(sys(__NR_prctl, option, a, b, c, d));
}

VELA_EXPORT int personality(unsigned long persona)
{
    return (int)finish_syscall(sys(__NR_personality, persona));
}
