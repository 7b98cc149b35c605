// POSIX shared memory objects: files in /dev/shm.
#include "runtime/kernel/files.h"
#include <errno.h>
#include <limits.h>
#include <sys/mman.h>

using namespace vela;

namespace {

constexpr char kShmDir[] = "/dev/shm/";
constexpr size_t kShmDirLength = sizeof kShmDir - 1;

// "/dev/shm/" and the name without its leading slashes.  A name that
// would reach another folder or none (empty, ".", "..", a slash inside)
// is EINVAL; one longer than a file name may be, ENAMETOOLONG.
long shm_path(const char *name, char (&path)[kShmDirLength + NAME_MAX + 1])
{
    while (*name == '/')
        name++;
    size_t n = 0;
    for (; name[n]; n++)
        if (name[n] == '/')
            return -EINVAL;
    if (!n || (name[0] == '.' && (n == 1 || (n == 2 && name[1] == '.'))))
        return -EINVAL;
    if (n > NAME_MAX)
        return -ENAMETOOLONG;
    for (size_t i = 0; i < kShmDirLength; i++)
        path[i] = kShmDir[i];
    for (size_t i = 0; i <= n; i++)
        path[kShmDirLength + i] = name[i];
    return 0;
}

} // namespace

// Not a cancellation point (the open goes past the cancellable entry), and
// never follows a link or blocks on a FIFO planted under the name.
VELA_EXPORT int shm_open(const char *name, int flags, mode_t mode)
{
    char path[kShmDirLength + NAME_MAX + 1];
    long r = shm_path(name, path);
    if (!r)
        r = sys(__NR_openat, AT_FDCWD, path, flags | O_NOFOLLOW | O_CLOEXEC | O_NONBLOCK | O_LARGEFILE,
                mode);
    return (int)finish_syscall(r);
}

VELA_EXPORT int shm_unlink(const char *name)
{
    char path[kShmDirLength + NAME_MAX + 1];
    long r = shm_path(name, path);
    if (!r)
        r = sys(__NR_unlinkat, AT_FDCWD, path, 0);
    return (int)finish_syscall(r);
}
