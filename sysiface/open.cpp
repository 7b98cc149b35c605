/*
 * Opens and creates files through open_file; the variadic calls lend their argument list to
 * do_openat, which turns a failure into errno before they narrow its result to int.
 */
#include "runtime/kernel/files.h"
#include <stdarg.h>

using namespace vela;

namespace {

// The mode argument exists only when the file may be created.
long do_openat(int dir, const char *path, int flags, va_list ap)
{
    mode_t mode = 0;
    // O_TMPFILE contains the O_DIRECTORY bit, so all its bits are compared; otherwise a plain
    // directory open would read a mode nobody passed.
    if ((flags & O_CREAT) || (flags & O_TMPFILE) == O_TMPFILE)
        mode = va_arg(ap, mode_t);
    return finish_syscall(open_file(dir, path, flags, mode));
}

} // namespace

VELA_EXPORT int open(const char *path, int flags, ...)
{
    va_list ap;
    va_start(ap, flags);
    long r = do_openat(AT_FDCWD, path, flags, ap);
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

VELA_EXPORT int creat(const char *path, mode_t mode)
{
    return (int)finish_syscall(open_file(AT_FDCWD, path, O_CREAT | O_WRONLY | O_TRUNC, mode));
}
