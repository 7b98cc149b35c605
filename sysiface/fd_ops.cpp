// Descriptor management: close, dup, lseek.
#include "runtime/start.h"
#include "runtime/kernel/files.h"
#include "runtime/syscall.h"
#include <errno.h>

using namespace vela;

// The descriptor is gone even when close is interrupted: EINTR is not a
// failure here, and retrying could close a descriptor another thread just
// received.
namespace {
long close_descriptor(int fd)
{
    if (aio_close)
        aio_close(fd);
    long r = sys_cp(__NR_close, fd);
    return r == -EINTR ? 0 : r;
}
} // namespace

VELA_EXPORT int close(int fd) { return (int)finish_syscall(close_descriptor(fd)); }

// Linux's close never leaves the descriptor open, whatever interrupts it,
// so the flags (asking for a restart) change nothing.
VELA_EXPORT int posix_close(int fd, int) { return (int)finish_syscall(close_descriptor(fd)); }

VELA_EXPORT int dup(int fd)
{
    return (int)finish_syscall(sys(__NR_dup, fd));
}

VELA_EXPORT int dup2(int old, int fd)
{
    long r;
    while ((r = sys(__NR_dup2, old, fd)) == -EBUSY) {
    }
    return (int)finish_syscall(r);
}

VELA_EXPORT int dup3(int old, int fd, int flags)
{
    if (old == fd)
        return (int)set_errno(EINVAL);
    long r;
    while ((r = sys(__NR_dup3, old, fd, flags)) == -EBUSY) {
    }
    if (r == -ENOSYS) {
        if (flags & ~O_CLOEXEC)
            return (int)set_errno(EINVAL);
        while ((r = sys(__NR_dup2, old, fd)) == -EBUSY) {
        }
        if (r >= 0 && (flags & O_CLOEXEC))
            sys(__NR_fcntl64, fd, F_SETFD, FD_CLOEXEC);
    }
    return (int)finish_syscall(r);
}

VELA_EXPORT long long lseek(int fd, long long off, int whence)
{
    long long result;
    long r = sys(__NR__llseek, fd, hi_word(off), lo_word(off), &result, whence);
    return r ? finish_syscall(r) : result;
}
