// epoll.  The waits are cancellation points; epoll_wait is epoll_pwait
// without a mask, falling back to the old call on kernels without it.
#include "runtime/kernel/signal.h"
#include <errno.h>
#include <sys/epoll.h>

using namespace vela;

static_assert(sizeof(struct epoll_event) == 16, "the kernel's epoll_event on this target");

VELA_EXPORT int epoll_create1(int flags)
{
    long r = sys(__NR_epoll_create1, flags);
    if (r == -ENOSYS && !flags)
        r = sys(__NR_epoll_create, 1);
    return (int)finish_syscall(r);
}

// The size is only a hint, but it must be positive.
VELA_EXPORT int epoll_create(int size)
{
    if (size <= 0)
        return (int)set_errno(EINVAL);
    return epoll_create1(0);
}

VELA_EXPORT int epoll_ctl(int fd, int op, int target, struct epoll_event *ev)
{
    return (int)finish_syscall(sys(__NR_epoll_ctl, fd, op, target, ev));
}

VELA_EXPORT int epoll_pwait(int fd, struct epoll_event *ev, int n, int timeout, const sigset_t *mask)
{
    return (int)finish_syscall(sys_cp(__NR_epoll_pwait, fd, ev, n, timeout, mask, kSigsetBytes));
}

VELA_EXPORT int epoll_wait(int fd, struct epoll_event *ev, int n, int timeout)
{
    long r = sys_cp(__NR_epoll_pwait, fd, ev, n, timeout, 0, kSigsetBytes);
    if (r == -ENOSYS)
        r = sys_cp(__NR_epoll_wait, fd, ev, n, timeout);
    return (int)finish_syscall(r);
}
