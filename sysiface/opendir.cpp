// Opening and closing directory streams.
#include "sysiface/dir.h"
#include "sysiface/stat.h"
#include "alloc/private.h"
#include <errno.h>

namespace vela {

DirStream *new_dir_stream(int fd)
{
    auto *d = (DirStream *)private_calloc(1, sizeof(DirStream));
    if (d)
        d->fd = fd;
    return d;
}

} // namespace vela

using namespace vela;

VELA_EXPORT DIR *opendir(const char *name)
{
    long fd = open_file(AT_FDCWD, name, O_RDONLY | O_DIRECTORY | O_CLOEXEC, 0);
    if (fd < 0) {
        finish_syscall(fd);
        return nullptr;
    }
    DirStream *d = new_dir_stream((int)fd);
    if (!d) {
        sys(__NR_close, fd);
        set_errno(ENOMEM);
    }
    return static_cast<DIR *>(d);
}

// The stream takes over the descriptor, which from then on is closed on
// exec as opendir's are.  An O_PATH descriptor cannot be read: EBADF.
VELA_EXPORT DIR *fdopendir(int fd)
{
    struct stat st;
    long r = fstat_into(fd, &st);
    if (!r) {
        long fl = sys(__NR_fcntl64, fd, F_GETFL);
        if (fl < 0)
            r = fl;
        else if (fl & O_PATH)
            r = -EBADF;
        else if (!S_ISDIR(st.st_mode))
            r = -ENOTDIR;
    }
    if (r) {
        finish_syscall(r);
        return nullptr;
    }
    DirStream *d = new_dir_stream(fd);
    if (!d) {
        set_errno(ENOMEM);
        return nullptr;
    }
    sys(__NR_fcntl64, fd, F_SETFD, FD_CLOEXEC);
    return static_cast<DIR *>(d);
}

VELA_EXPORT int closedir(DIR *d)
{
    long r = sys(__NR_close, d->fd);
    if (r == -EINTR)
        r = 0;
    private_free(d->far_pos);
    private_free(d);
    return (int)finish_syscall(r);
}

VELA_EXPORT int dirfd(DIR *d) { return d->fd; }
