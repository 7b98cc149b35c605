// bind.
#include "resolver/socket/socket_call.h"

// Hands the arguments unchanged to socket_call; finish_syscall converts the result.
VELA_EXPORT int bind(int fd, const struct sockaddr *addr, socklen_t len)
{
    return (int)vela::finish_syscall(vela::socket_call(__NR_bind, vela::kSysBind, fd, addr, len));
}
