// socket: see open_socket in socket_call.h.
#include "resolver/socket/socket_call.h"
#include "runtime/kernel/files.h"

namespace vela {

long open_socket(int domain, int type, int protocol)
{
    long fd = socket_call(__NR_socket, kSysSocket, domain, type, protocol);
    constexpr int kTypeFlags = SOCK_CLOEXEC | SOCK_NONBLOCK;
    // These errors can also mean a bad domain or protocol, so the retry is made only if a flag was
    // asked for; its own error is then the one returned.
    if ((fd == -EINVAL || fd == -EPROTONOSUPPORT) && (type & kTypeFlags)) {
        fd = socket_call(__NR_socket, kSysSocket, domain, type & ~kTypeFlags, protocol);
        if (fd < 0)
            return fd;
        apply_type_flags((int)fd, type);
    }
    return fd;
}

// F_SETFL replaces the status flags instead of adding to them, so this suits a descriptor that was
// just created.
void apply_type_flags(int fd, int type)
{
    if (type & SOCK_CLOEXEC)
        sys(__NR_fcntl64, fd, F_SETFD, FD_CLOEXEC);
    if (type & SOCK_NONBLOCK)
        sys(__NR_fcntl64, fd, F_SETFL, O_NONBLOCK);
}

} // namespace vela

VELA_EXPORT int socket(int domain, int type, int protocol)
{
    return (int)vela::finish_syscall(vela::open_socket(domain, type, protocol));
}
