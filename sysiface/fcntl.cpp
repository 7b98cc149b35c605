#include "runtime/kernel/files.h"
#include "runtime/syscall.h"
#include <errno.h>
#include <fcntl.h>
#include <stdarg.h>

using namespace vela;


// The third argument is a pointer for the lock and owner records and an
// integer otherwise; both fit one word, so it is read as a long.
VELA_EXPORT int fcntl(int fd, int cmd, ...)
{
    va_list ap;
    va_start(ap, cmd);
    long arg = va_arg(ap, long);
    va_end(ap);
    switch (cmd) {
    case F_SETFL:
        arg |= O_LARGEFILE;
        break;
    case F_SETLKW:
        return (int)finish_syscall(sys_cp(__NR_fcntl64, fd, cmd, arg));
    case F_GETOWN: {
        // A process group owner comes back negated.
        struct f_owner_ex ex;
        long r = sys(__NR_fcntl64, fd, F_GETOWN_EX, &ex);
        if (r == -EINVAL)
            return (int)sys(__NR_fcntl64, fd, F_GETOWN);
        if (r)
            return (int)finish_syscall(r);
        return ex.type == F_OWNER_PGRP ? -ex.pid : ex.pid;
    }
    case F_DUPFD_CLOEXEC: {
        long r = sys(__NR_fcntl64, fd, F_DUPFD_CLOEXEC, arg);
        if (r != -EINVAL)
            return (int)finish_syscall(r);
        // Distinguish a kernel without the command from a bad argument.
        long probe = sys(__NR_fcntl64, fd, F_DUPFD_CLOEXEC, 0);
        if (probe != -EINVAL) {
            if (probe >= 0)
                sys(__NR_close, probe);
            return (int)set_errno(EINVAL);
        }
        r = sys(__NR_fcntl64, fd, F_DUPFD, arg);
        if (r >= 0)
            sys(__NR_fcntl64, r, F_SETFD, FD_CLOEXEC);
        return (int)finish_syscall(r);
    }
    default:
        break;
    }
    return (int)finish_syscall(sys(__NR_fcntl64, fd, cmd, arg));
}
