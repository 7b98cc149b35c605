// Signals read through a descriptor.
#include "runtime/kernel/signal.h"
#include <errno.h>
#include <fcntl.h>
#include <sys/signalfd.h>

using namespace vela;

// A kernel without signalfd4 takes no flags: they are applied afterwards.
VELA_EXPORT int signalfd(int fd, const sigset_t *mask, int flags)
{
    long r = sys(__NR_signalfd4, fd, mask, kSigsetBytes, flags);
    if (r != -ENOSYS)
        return (int)finish_syscall(r);
    r = sys(__NR_signalfd, fd, mask, kSigsetBytes);
    if (r >= 0) {
        if (flags & SFD_CLOEXEC)
            sys(__NR_fcntl64, r, F_SETFD, FD_CLOEXEC);
        if (flags & SFD_NONBLOCK)
            sys(__NR_fcntl64, r, F_SETFL, O_NONBLOCK | O_LARGEFILE);
    }
    return (int)finish_syscall(r);
}
