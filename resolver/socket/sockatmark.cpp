// sockatmark: whether the socket's read position is at the urgent mark.
#include "runtime/kernel/files.h"

VELA_EXPORT int sockatmark(int fd)
{
    int at = 0;
    long r = vela::sys(__NR_ioctl, fd, SIOCATMARK, &at);
    return r < 0 ? (int)vela::finish_syscall(r) : at;
}
