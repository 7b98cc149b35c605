// fopen.
#include "streams/creation.h"
#include "streams/kernel_abi.h"
#include <errno.h>

namespace vela {

int mode_open_flags(const char *mode)
{
    int flags = mode_has(mode, '+') ? kO_RDWR : *mode == 'r' ? kO_RDONLY : kO_WRONLY;
    if (mode_has(mode, 'x'))
        flags |= kO_EXCL;
    if (mode_has(mode, 'e'))
        flags |= kO_CLOEXEC;
    if (*mode != 'r')
        flags |= kO_CREAT;
    if (*mode == 'w')
        flags |= kO_TRUNC;
    if (*mode == 'a')
        flags |= kO_APPEND;
    return flags;
}

File *fopen_internal(const char *path, const char *mode)
{
    if (!valid_mode(mode)) {
        set_errno(EINVAL);
        return nullptr;
    }
    int flags = mode_open_flags(mode);
    long fd = sys_open(path, flags, 0666);
    if (fd < 0) {
        set_errno((int)-fd);
        return nullptr;
    }
    // For kernels that ignore O_CLOEXEC.
    if (flags & kO_CLOEXEC)
        sys(__NR_fcntl64, fd, kF_SETFD, kFD_CLOEXEC);
    File *f = fdopen_internal((int)fd, mode);
    if (!f)
        sys(__NR_close, fd);
    return f;
}

} // namespace vela

VELA_EXPORT FILE *fopen(const char *path, const char *mode)
{
    return vela::fopen_internal(path, mode);
}
VELA_ALIAS(fopen, fopen64);
