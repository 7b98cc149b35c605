/*
 * Passes device control requests to the kernel with one pointer-sized argument, and tells whether
 * a descriptor is a terminal.
 */
#include "runtime/kernel/files.h"
#include <errno.h>
#include <stdarg.h>
#include <sys/ioctl.h>
#include <unistd.h>

using namespace vela;

VELA_EXPORT int ioctl(int fd, unsigned long req, ...)
{
    va_list ap;
    va_start(ap, req);
    void *arg = va_arg(ap, void *);
    va_end(ap);
    return (int)finish_syscall(sys(__NR_ioctl, fd, req, arg));
}

VELA_EXPORT int isatty(int fd)
{
    long r = terminal_probe(fd);
    if (!r)
        return 1;
    // EBADF is kept; every other failure is reported as ENOTTY.
    if (r != -EBADF)
        r = -ENOTTY;
    finish_syscall(r);
    return 0;
}
