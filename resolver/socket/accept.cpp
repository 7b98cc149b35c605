// accept and accept4: cancellation points.  accept4 on a kernel without
// it (ENOSYS, or EINVAL from one that does not know the flags) is accept
// followed by fcntl, for the two flags that can be applied that way.
#include "resolver/socket/socket_call.h"

namespace vela {

static long accept_plain(int fd, struct sockaddr *addr, socklen_t *len)
{
    return socket_call_cp(__NR_accept, kSysAccept, fd, addr, len);
}

} // namespace vela

VELA_EXPORT int accept(int fd, struct sockaddr *__restrict addr, socklen_t *__restrict len)
{
    return (int)vela::finish_syscall(vela::accept_plain(fd, addr, len));
}

VELA_EXPORT int accept4(int fd, struct sockaddr *__restrict addr, socklen_t *__restrict len, int flags)
{
    using namespace vela;
    if (!flags)
        return (int)finish_syscall(accept_plain(fd, addr, len));
    long r = socket_call_cp(__NR_accept4, kSysAccept4, fd, addr, len, flags);
    if (r != -ENOSYS && r != -EINVAL)
        return (int)finish_syscall(r);
    if (flags & ~(SOCK_CLOEXEC | SOCK_NONBLOCK))
        return (int)finish_syscall(-EINVAL);
    r = accept_plain(fd, addr, len);
    if (r >= 0)
        apply_type_flags((int)r, flags);
    return (int)finish_syscall(r);
}
