// sendto, and send as sendto without an address: cancellation points.
#include "resolver/socket/socket_call.h"

// Sends data, to a given address or to the connected peer. Both functions make the sendto call,
// send with a null address and length 0, so one fallback serves both.
VELA_EXPORT ssize_t sendto(int fd, const void *buf, size_t len, int flags, const struct sockaddr *addr,
                           socklen_t alen)
{
    return vela::finish_syscall(
        vela::socket_call_cp(__NR_sendto, vela::kSysSendto, fd, buf, len, flags, addr, alen));
}

VELA_EXPORT ssize_t send(int fd, const void *buf, size_t len, int flags)
{
    return vela::finish_syscall(
        vela::socket_call_cp(__NR_sendto, vela::kSysSendto, fd, buf, len, flags, nullptr, 0));
}
