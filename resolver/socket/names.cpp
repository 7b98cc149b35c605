// getsockname and getpeername.
#include "resolver/socket/socket_call.h"

// Reads a socket's own address or its peer's, through the entry that is no cancellation point. len
// goes in as the buffer's size and comes back as the address's length.
VELA_EXPORT int getsockname(int fd, struct sockaddr *__restrict addr, socklen_t *__restrict len)
{
    return (int)vela::finish_syscall(vela::socket_call(__NR_getsockname, vela::kSysGetsockname, fd, addr, len));
}

VELA_EXPORT int getpeername(int fd, struct sockaddr *__restrict addr, socklen_t *__restrict len)
{
    return (int)vela::finish_syscall(vela::socket_call(__NR_getpeername, vela::kSysGetpeername, fd, addr, len));
}
