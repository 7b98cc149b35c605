// Advice and allocation for file ranges.  On 32-bit PowerPC each 64-bit
// value takes an aligned register pair, high word first, so the advice of
// fadvise64_64 comes before the offsets (the kernel's own order there), and
// readahead pads its second argument.
#include "runtime/syscall.h"
#include <fcntl.h>

using namespace vela;

// posix_fadvise and posix_fallocate report failures as their result.
VELA_EXPORT int posix_fadvise(int fd, off_t off, off_t len, int advice)
{
    return (int)-sys(__NR_fadvise64_64, fd, advice, hi_word(off), lo_word(off), hi_word(len), lo_word(len));
}

VELA_EXPORT int posix_fallocate(int fd, off_t off, off_t len)
{
    return (int)-sys(__NR_fallocate, fd, 0, hi_word(off), lo_word(off), hi_word(len), lo_word(len));
}

VELA_EXPORT int fallocate(int fd, int mode, off_t off, off_t len)
{
    return (int)finish_syscall(
        sys(__NR_fallocate, fd, mode, hi_word(off), lo_word(off), hi_word(len), lo_word(len)));
}

VELA_EXPORT __vela_ssize_t readahead(int fd, off_t off, size_t n)
{
    return finish_syscall(sys(__NR_readahead, fd, 0, hi_word(off), lo_word(off), n));
}

// The processor's form of the call takes the flags second, for the same
// register-pair reason.
VELA_EXPORT int sync_file_range(int fd, off_t off, off_t n, unsigned flags)
{
    return (int)finish_syscall(
        sys_cp(__NR_sync_file_range2, fd, flags, hi_word(off), lo_word(off), hi_word(n), lo_word(n)));
}
