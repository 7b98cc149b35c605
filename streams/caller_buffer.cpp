// The caller-buffer stream of the configuration readers: a read-only
// stream on a record and an array the caller provides, so that reading
// /etc/hosts or /etc/passwd needs no allocation.  It is permanent (fclose
// and the closer below close the descriptor only), never listed and never
// locked.
#include "streams/file.h"
#include "runtime/kernel/files.h"

namespace vela {

File *caller_buffer_on(File *f, unsigned char *array, size_t len, int fd)
{
    __builtin_memset(f, 0, sizeof *f);
    f->fd = fd;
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

File *open_caller_buffer(const char *path, File *f, unsigned char *array, size_t len)
{
    long fd = open_file(AT_FDCWD, path, O_RDONLY | O_CLOEXEC, 0);
    if (fd < 0) {
        set_errno((int)-fd);
        return nullptr;
    }
    return caller_buffer_on(f, array, len, (int)fd);
}

int close_caller_buffer(File *f) { return f->close(f); }

} // namespace vela
