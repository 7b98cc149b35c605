#include "runtime/syscall.h"
#include <unistd.h>

using namespace vela;

// The offset goes as a register pair starting at an odd register: a zero
// word pads the fourth argument.
VELA_EXPORT ssize_t pread(int fd, void *buf, size_t n, off_t off)
{
    return finish_syscall(sys_cp(__NR_pread64, fd, buf, n, 0, hi_word(off), lo_word(off)));
}
