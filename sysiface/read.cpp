/*
 * Reads in one cancellable kernel call; a short count is returned as it is.
 */
#include "runtime/syscall.h"
#include <unistd.h>

VELA_EXPORT ssize_t read(int fd, void *buf, size_t n)
{
    return vela::finish_syscall(vela::sys_cp(__NR_read, fd, buf, n));
}
