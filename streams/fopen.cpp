// fopen.
#include "streams/creation.h"
#include "runtime/kernel/files.h"
#include <errno.h>

namespace vela {

// Turns a mode string into open flags, opens the path and wraps the descriptor in a stream;
// freopen shares both helpers.
int mode_open_flags(const char *mode)
{
    // A plus wins over the letter: "w+" gives O_RDWR, then O_CREAT and O_TRUNC below.
    int flags = mode_has(mode, '+') ? O_RDWR : *mode == 'r' ? O_RDONLY : O_WRONLY;
    if (mode_has(mode, 'x'))
        flags |= O_EXCL;
    if (mode_has(mode, 'e'))
        flags |= O_CLOEXEC;
    if (*mode != 'r')
        flags |= O_CREAT;
    if (*mode == 'w')
        flags |= O_TRUNC;
    if (*mode == 'a')
        flags |= O_APPEND;
    return flags;
}

File *fopen_internal(const char *path, const char *mode)
{
    if (!valid_mode(mode)) {
        set_errno(EINVAL);
        return nullptr;
    }
    int flags = mode_open_flags(mode);
    long fd = open_file(AT_FDCWD, path, flags, 0666);
    if (fd < 0) {
        // A failed open returns the negated error number: -2 sets errno to 2.
        set_errno((int)-fd);
        return nullptr;
    }
    File *f = fdopen_internal((int)fd, mode);
    // No stream owns the descriptor yet, so it would leak.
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
