#include "runtime/syscall.h"

using namespace vela;

VELA_EXPORT long pread(int fd, void *buf, size_t n, long long off)
{
    return finish_syscall(sys_cp(__NR_pread64, fd, buf, n, 0, hi_word(off), lo_word(off)));
}
