/*
 * Writes one buffer at an offset by wrapping it in a single iovec for write_at; pwrite64 is the
 * fallback.
 */
#include "sysiface/positioned.h"
#include <unistd.h>

using namespace vela;

VELA_EXPORT ssize_t pwrite(int fd, const void *buf, size_t n, off_t off)
{
    struct iovec iov = {(void *)buf, n};
    return finish_syscall(write_at(fd, &iov, 1, off, [&](long long o) {
        return sys_cp(__NR_pwrite64, fd, buf, n, 0, hi_word(o), lo_word(o));
    }));
}
