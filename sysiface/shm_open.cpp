// POSIX shared memory objects: files in /dev/shm.
#include "runtime/kernel/files.h"
#include "threading/shm_name.h"
#include <errno.h>
#include <limits.h>
#include <sys/mman.h>

using namespace vela;

// Not a cancellation point (the open goes past the cancellable entry), and
// never follows a link or blocks on a FIFO planted under the name.
VELA_EXPORT int shm_open(const char *name, int flags, mode_t mode)
{
    char path[kShmPathMax];
    long r = -shm_path(name, path);
    if (!r)
        r = sys(__NR_openat, AT_FDCWD, path, flags | O_NOFOLLOW | O_CLOEXEC | O_NONBLOCK | O_LARGEFILE,
                mode);
    return (int)finish_syscall(r);
}

VELA_EXPORT int shm_unlink(const char *name)
{
    char path[kShmPathMax];
    long r = -shm_path(name, path);
    if (!r)
        r = sys(__NR_unlinkat, AT_FDCWD, path, 0);
    return (int)finish_syscall(r);
}
