/*
 * Scatters one cancellable read over several buffers, leaving the array's checks to the kernel.
 */
#include "runtime/syscall.h"

using namespace vela;

VELA_EXPORT long readv(int fd, const void *iov, int cnt)
{
    return finish_syscall(sys_cp(__NR_readv, fd, iov, cnt));
}
