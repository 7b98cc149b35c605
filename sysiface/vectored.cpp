// Vectored reads and writes at an offset.  The offset goes low word first
// to the v calls on every processor (the kernel joins the two halves
// itself), unlike pread64's register pair.
#include "sysiface/positioned.h"
#include <sys/uio.h>

using namespace vela;

VELA_EXPORT ssize_t preadv(int fd, const struct iovec *iov, int cnt, off_t off)
{
    return finish_syscall(sys_cp(__NR_preadv, fd, iov, cnt, lo_word(off), hi_word(off)));
}

VELA_EXPORT ssize_t pwritev(int fd, const struct iovec *iov, int cnt, off_t off)
{
    return finish_syscall(write_at(fd, iov, cnt, off, [&](long long o) {
        return sys_cp(__NR_pwritev, fd, iov, cnt, lo_word(o), hi_word(o));
    }));
}

// A kernel without the 2 forms still does what they do without flags;
// flags it cannot honour are refused as unsupported.  An offset of -1
// (the current position) has no older form but read and write.
VELA_EXPORT ssize_t preadv2(int fd, const struct iovec *iov, int cnt, off_t off, int flags)
{
    long r = sys_cp(__NR_preadv2, fd, iov, cnt, lo_word(off), hi_word(off), flags);
    if (r == -ENOSYS)
        r = flags ? -EOPNOTSUPP
            : off == -1 ? sys_cp(__NR_readv, fd, iov, cnt)
                        : sys_cp(__NR_preadv, fd, iov, cnt, lo_word(off), hi_word(off));
    return finish_syscall(r);
}

VELA_EXPORT ssize_t pwritev2(int fd, const struct iovec *iov, int cnt, off_t off, int flags)
{
    long r = sys_cp(__NR_pwritev2, fd, iov, cnt, lo_word(off), hi_word(off), flags);
    if (r == -ENOSYS)
        r = flags ? -EOPNOTSUPP
            : off == -1 ? sys_cp(__NR_writev, fd, iov, cnt)
                        : sys_cp(__NR_pwritev, fd, iov, cnt, lo_word(off), hi_word(off));
    return finish_syscall(r);
}

VELA_EXPORT ssize_t process_vm_readv(pid_t pid, const struct iovec *local, unsigned long nl,
                                     const struct iovec *remote, unsigned long nr, unsigned long flags)
{
    return finish_syscall(sys(__NR_process_vm_readv, pid, local, nl, remote, nr, flags));
}

VELA_EXPORT ssize_t process_vm_writev(pid_t pid, const struct iovec *local, unsigned long nl,
                                      const struct iovec *remote, unsigned long nr, unsigned long flags)
{
    return finish_syscall(sys(__NR_process_vm_writev, pid, local, nl, remote, nr, flags));
}
