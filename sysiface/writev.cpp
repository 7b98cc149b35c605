/*
 * Cancellable gathered write in one system call, without retrying short writes.
 */
#include "runtime/syscall.h"
#include <sys/uio.h>

VELA_EXPORT ssize_t writev(int fd, const struct iovec *iov, int cnt)
{
    return vela::finish_syscall(vela::sys_cp(__NR_writev, fd, iov, cnt));
}
