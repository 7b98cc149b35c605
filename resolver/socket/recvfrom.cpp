// recvfrom, and recv as recvfrom without an address: cancellation points.
#include "resolver/socket/socket_call.h"

// Receives data, optionally with the sender's address, as one system call. Both functions use the
// recvfrom number and kSysRecvfrom, so they share one path on either kind of kernel.
VELA_EXPORT ssize_t recvfrom(int fd, void *__restrict buf, size_t len, int flags,
                             struct sockaddr *__restrict addr, socklen_t *__restrict alen)
{
    return vela::finish_syscall(
        vela::socket_call_cp(__NR_recvfrom, vela::kSysRecvfrom, fd, buf, len, flags, addr, alen));
}

VELA_EXPORT ssize_t recv(int fd, void *buf, size_t len, int flags)
{
    return vela::finish_syscall(
        vela::socket_call_cp(__NR_recvfrom, vela::kSysRecvfrom, fd, buf, len, flags, nullptr, nullptr));
}
