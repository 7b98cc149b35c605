// The caller-buffer stream of the configuration readers: a read-only
// stream on a record and an array the caller provides, so that reading
// /etc/hosts or /etc/passwd needs no allocation.  It is permanent (fclose
// and the closer below close the descriptor only), never listed and never
// locked.
#include "streams/file.h"
#include "streams/kernel_abi.h"

namespace vela {

File *open_caller_buffer(const char *path, File *f, unsigned char *array, size_t len)
{
    __builtin_memset(f, 0, sizeof *f);
    long fd = sys_open(path, kO_RDONLY | kO_CLOEXEC, 0);
    if (fd < 0) {
        set_errno((int)-fd);
        return nullptr;
    }
    sys(__NR_fcntl64, fd, kF_SETFD, kFD_CLOEXEC);
    f->fd = (int)fd;
    f->flags = kNoWrite | kPermanent;
    f->buf = array + kUngetReserve;
    f->buf_size = len - kUngetReserve;
    f->read = fd_read;
    f->seek = fd_seek;
    f->close = fd_close;
    f->lock = -1;
    f->lbf = -1;
    return f;
}

int close_caller_buffer(File *f) { return f->close(f); }

} // namespace vela
