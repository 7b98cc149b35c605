/*
 * Cancellable write in one system call; short writes are not retried.
 */
#include "runtime/syscall.h"
#include <unistd.h>

VELA_EXPORT ssize_t write(int fd, const void *buf, size_t n)
{
    return vela::finish_syscall(vela::sys_cp(__NR_write, fd, buf, n));
}
