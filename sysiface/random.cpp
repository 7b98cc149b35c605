// Random bytes from the kernel.
#include "runtime/syscall.h"
#include <errno.h>
#include <sys/random.h>

using namespace vela;

namespace {
// getentropy's limit per call (POSIX's GETENTROPY_MAX).
constexpr size_t kEntropyMax = 256;
} // namespace

// May block until the kernel's pool is ready: a cancellation point.
VELA_EXPORT ssize_t getrandom(void *buf, size_t n, unsigned flags)
{
    return finish_syscall(sys_cp(__NR_getrandom, buf, n, flags));
}

// All of it or a failure: short reads and interruptions are retried.
VELA_EXPORT int getentropy(void *buf, size_t n)
{
    if (n > kEntropyMax)
        return (int)set_errno(EIO);
    auto *p = (unsigned char *)buf;
    while (n) {
        long r = sys(__NR_getrandom, p, n, 0);
        if (r == -EINTR)
            continue;
        if (r < 0)
            return (int)finish_syscall(r);
        p += r;
        n -= (size_t)r;
    }
    return 0;
}
