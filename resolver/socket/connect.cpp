// connect: a cancellation point.
#include "resolver/socket/socket_call.h"

// Hands the address to the kernel unchanged; kSysConnect picks the operation if socketcall is
// needed.
VELA_EXPORT int connect(int fd, const struct sockaddr *addr, socklen_t len)
{
    return (int)vela::finish_syscall(vela::socket_call_cp(__NR_connect, vela::kSysConnect, fd, addr, len));
}
