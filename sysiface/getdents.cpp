// Reading directory records without a stream.
#include "runtime/syscall.h"
#include <dirent.h>
#include <errno.h>

using namespace vela;

VELA_EXPORT int getdents(int fd, struct dirent *buf, size_t size)
{
    return (int)finish_syscall(sys(__NR_getdents64, fd, buf, size));
}

// No flags are defined yet.
VELA_EXPORT __vela_ssize_t posix_getdents(int fd, void *buf, size_t size, int flags)
{
    if (flags)
        return set_errno(EOPNOTSUPP);
    return finish_syscall(sys(__NR_getdents64, fd, buf, size));
}
