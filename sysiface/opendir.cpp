// Opening and closing directory streams.
#include "sysiface/dir.h"
#include "sysiface/stat.h"
#include "alloc/private.h"
#include <errno.h>

namespace vela {

namespace {
// The record of the stream closed last, kept for the next one: programs
// that walk a tree open and close streams in turn, and each record would
// otherwise be a mapping made and removed again.
DirStream *spare_stream;
} // namespace

DirStream *new_dir_stream(int fd)
{
    auto *d = __atomic_exchange_n(&spare_stream, nullptr, __ATOMIC_ACQUIRE);
    if (!d)
        d = (DirStream *)private_malloc(sizeof(DirStream));
    if (!d)
        return nullptr;
    d->pos = 0;
    d->fd = fd;
    d->buf_pos = d->buf_end = 0;
    d->lock = 0;
    d->far_pos = nullptr;
    d->far_count = d->far_cap = d->far_last = 0;
    return d;
}

void free_dir_stream(DirStream *d)
{
    private_free(d->far_pos);
    DirStream *none = nullptr;
    if (!__atomic_compare_exchange_n(&spare_stream, &none, d, false, __ATOMIC_RELEASE, __ATOMIC_RELAXED))
        private_free(d);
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
    free_dir_stream(d);
    return (int)finish_syscall(r);
}

VELA_EXPORT int dirfd(DIR *d) { return d->fd; }
