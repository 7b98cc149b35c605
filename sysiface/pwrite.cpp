#include "runtime/kernel/files.h"
#include "runtime/syscall.h"
#include <errno.h>
#include <fcntl.h>
#include <sys/uio.h>
#include <unistd.h>

using namespace vela;


// POSIX wants the data at the given offset even on a descriptor opened
// with O_APPEND, where Linux's pwrite appends.  pwritev2 with RWF_NOAPPEND
// does what POSIX says; where the kernel cannot, an O_APPEND descriptor
// fails with EOPNOTSUPP rather than write at the wrong place.  An offset of
// -1 would mean "the current offset" to pwritev2, so it goes as -2 and the
// kernel rejects it as the negative offset it is.
VELA_EXPORT ssize_t pwrite(int fd, const void *buf, size_t n, off_t off)
{
    if (off == -1)
        off = -2;
    struct iovec iov = {(void *)buf, n};
    long r = sys_cp(__NR_pwritev2, fd, &iov, 1, lo_word(off), hi_word(off), kRwfNoAppend);
    if (r == -EOPNOTSUPP || r == -ENOSYS) {
        long fl = sys(__NR_fcntl64, fd, F_GETFL);
        if (fl >= 0 && (fl & O_APPEND))
            return set_errno(EOPNOTSUPP);
        r = sys_cp(__NR_pwrite64, fd, buf, n, 0, hi_word(off), lo_word(off));
    }
    return finish_syscall(r);
}
