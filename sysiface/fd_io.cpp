// Reading and writing descriptors.
#include "runtime/syscall.h"

using namespace vela;

VELA_EXPORT long read(int fd, void *buf, size_t n)
{
    return finish_syscall(sys_cp(__NR_read, fd, buf, n));
}

VELA_EXPORT long write(int fd, const void *buf, size_t n)
{
    return finish_syscall(sys_cp(__NR_write, fd, buf, n));
}

VELA_EXPORT long readv(int fd, const void *iov, int cnt)
{
    return finish_syscall(sys_cp(__NR_readv, fd, iov, cnt));
}

VELA_EXPORT long writev(int fd, const void *iov, int cnt)
{
    return finish_syscall(sys_cp(__NR_writev, fd, iov, cnt));
}

VELA_EXPORT long pread(int fd, void *buf, size_t n, long long off)
{
    // The literal 0 is padding that puts the 64-bit offset on an aligned register pair, high word
    // first: fd, buf, n and the pad fill four argument registers, and the offset takes the fifth
    // and sixth.
    return finish_syscall(sys_cp(__NR_pread64, fd, buf, n, 0, hi_word(off), lo_word(off)));
}

VELA_EXPORT long pwrite(int fd, const void *buf, size_t n, long long off)
{
    return finish_syscall(sys_cp(__NR_pwrite64, fd, buf, n, 0, hi_word(off), lo_word(off)));
}
// The offset is already a long long, so the 64-bit names can share this code.
VELA_ALIAS(pread, pread64);
VELA_ALIAS(pwrite, pwrite64);
