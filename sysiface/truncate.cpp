/*
 * Sets file lengths; the 0 argument keeps the length's two halves, high word first, in an aligned
 * pair.
 */
#include "runtime/syscall.h"

using namespace vela;

VELA_EXPORT int ftruncate(int fd, long long len)
{
    return (int)finish_syscall(sys(__NR_ftruncate64, fd, 0, hi_word(len), lo_word(len)));
}

VELA_EXPORT int truncate(const char *path, long long len)
{
    return (int)finish_syscall(sys(__NR_truncate64, path, 0, hi_word(len), lo_word(len)));
}
