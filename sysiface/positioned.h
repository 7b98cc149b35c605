// Writing at an offset, as POSIX means it.
//
// POSIX wants the data at the given offset even on a descriptor opened
// with O_APPEND, where Linux's pwrite appends.  pwritev2 with RWF_NOAPPEND
// does what POSIX says; where the kernel cannot, an O_APPEND descriptor
// fails with EOPNOTSUPP rather than write at the wrong place.  An offset of
// -1 would mean "the current offset" to pwritev2, so it goes as -2 and the
// kernel rejects it as the negative offset it is.
#pragma once

#include "runtime/kernel/files.h"
#include <errno.h>

namespace vela __attribute__((visibility("hidden"))) {

// `fallback` makes the plain call of a kernel without RWF_NOAPPEND (the
// offset already adjusted); the result is the count or a negative error.
template <class Fallback>
inline long write_at(int fd, const struct iovec *iov, int cnt, long long off, Fallback fallback)
{
    if (off == -1)
        off = -2;
    long r = sys_cp(__NR_pwritev2, fd, iov, cnt, lo_word(off), hi_word(off), kRwfNoAppend);
    if (r == -EOPNOTSUPP || r == -ENOSYS) {
        long fl = sys(__NR_fcntl64, fd, F_GETFL);
        if (fl >= 0 && (fl & O_APPEND))
            return -EOPNOTSUPP;
        r = fallback(off);
    }
    return r;
}

} // namespace vela
