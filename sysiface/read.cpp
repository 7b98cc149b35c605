#include "runtime/syscall.h"

using namespace vela;

VELA_EXPORT long read(int fd, void *buf, size_t n)
{
    return finish_syscall(sys_cp(__NR_read, fd, buf, n));
}
