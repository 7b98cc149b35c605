#include "runtime/syscall.h"

using namespace vela;

VELA_EXPORT long pwrite(int fd, const void *buf, size_t n, long long off)
{
    return finish_syscall(sys_cp(__NR_pwrite64, fd, buf, n, 0, hi_word(off), lo_word(off)));
}
VELA_ALIAS(pwrite, pwrite64);
