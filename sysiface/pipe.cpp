#include "runtime/syscall.h"
#include <errno.h>
#include <fcntl.h>
#include <unistd.h>

using namespace vela;

VELA_EXPORT int pipe(int fds[2])
{
    return (int)finish_syscall(sys(__NR_pipe, fds));
}

// A kernel without pipe2 can still give O_CLOEXEC and O_NONBLOCK, by fcntl
// on both ends; any other flag it cannot.
VELA_EXPORT int pipe2(int fds[2], int flags)
{
    if (!flags)
        return (int)finish_syscall(sys(__NR_pipe, fds));
    long r = sys(__NR_pipe2, fds, flags);
    if (r != -ENOSYS)
        return (int)finish_syscall(r);
    if (flags & ~(O_CLOEXEC | O_NONBLOCK))
        return (int)set_errno(EINVAL);
    r = sys(__NR_pipe, fds);
    if (r)
        return (int)finish_syscall(r);
    for (int i = 0; i < 2; i++) {
        if (flags & O_CLOEXEC)
            sys(__NR_fcntl64, fds[i], F_SETFD, FD_CLOEXEC);
        if (flags & O_NONBLOCK)
            sys(__NR_fcntl64, fds[i], F_SETFL, O_NONBLOCK);
    }
    return 0;
}
