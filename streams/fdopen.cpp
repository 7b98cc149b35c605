// fdopen: a buffered stream on an open descriptor.
#include "streams/creation.h"
#include "runtime/kernel/files.h"
#include <errno.h>
#include <stdlib.h>

namespace vela {
namespace {
// The record, the unget reserve and the buffer in one allocation.
struct FdStream {
    // Must stay the first member: fclose calls free on the File pointer, which has to be the
    // address malloc returned.
    File f;
    unsigned char buf[kUngetReserve + kBufSize];
};
// 144 bytes of record, 8 of unget reserve and 1024 of buffer.
static_assert(sizeof(FdStream) == 1176);
} // namespace

File *fdopen_internal(int fd, const char *mode)
{
    if (!valid_mode(mode)) {
        set_errno(EINVAL);
        return nullptr;
    }
    auto *s = (FdStream *)malloc(sizeof(FdStream));
    if (!s)
        return nullptr;
    File *f = &s->f;
    // Clears only the record; the buffer needs no initial contents. Null pointers put the stream
    // in the idle state.
    __builtin_memset(f, 0, sizeof *f);
    f->flags = mode_stream_flags(mode);
    if (mode_has(mode, 'e'))
        sys(__NR_fcntl64, fd, F_SETFD, FD_CLOEXEC);
    if (*mode == 'a') {
        long fl = sys(__NR_fcntl64, fd, F_GETFL);
        if (fl >= 0 && !(fl & O_APPEND))
            sys(__NR_fcntl64, fd, F_SETFL, fl | O_APPEND);
        f->flags |= kAppend;
    }
    f->fd = fd;
    f->buf = s->buf + kUngetReserve;
    f->buf_size = kBufSize;
    f->lbf = -1;
    // Only a stream that can write is probed, as line buffering affects output alone.
    if (!(f->flags & kNoWrite) && is_terminal(fd))
        f->lbf = '\n';
    f->read = fd_read;
    f->write = fd_write;
    f->seek = fd_seek;
    f->close = fd_close;
    f->lock = initial_lock_word();
    return open_list_add(f);
}

} // namespace vela

VELA_EXPORT FILE *fdopen(int fd, const char *mode) { return vela::fdopen_internal(fd, mode); }
