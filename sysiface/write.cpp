#include "runtime/syscall.h"

using namespace vela;

VELA_EXPORT long write(int fd, const void *buf, size_t n)
{
    return finish_syscall(sys_cp(__NR_write, fd, buf, n));
}
