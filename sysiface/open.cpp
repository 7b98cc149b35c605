#include "runtime/syscall.h"
#include <stdarg.h>

using namespace vela;

namespace {
constexpr int kCreat = 0100;
constexpr int kTmpfile = 020000000 | 040000;
constexpr int kLargefile = 0200000;
constexpr int kAtFdcwd = -100;

long do_openat(int dir, const char *path, int flags, va_list ap)
{
    unsigned mode = 0;
    if ((flags & kCreat) || (flags & kTmpfile) == kTmpfile)
        mode = va_arg(ap, unsigned);
    return finish_syscall(sys_cp(__NR_openat, dir, path, flags | kLargefile, mode));
}
} // namespace

VELA_EXPORT int open(const char *path, int flags, ...)
{
    va_list ap;
    va_start(ap, flags);
    long r = do_openat(kAtFdcwd, path, flags, ap);
    va_end(ap);
    return (int)r;
}

VELA_EXPORT int openat(int dir, const char *path, int flags, ...)
{
    va_list ap;
    va_start(ap, flags);
    long r = do_openat(dir, path, flags, ap);
    va_end(ap);
    return (int)r;
}
