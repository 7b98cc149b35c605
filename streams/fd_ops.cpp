// The operations of descriptor streams.
#include "streams/file.h"
#include "runtime/kernel/files.h"
#include "runtime/start.h"
#include <errno.h>

namespace vela {

// One readv fills the caller's request and refills the stream buffer.  On
// a buffered stream a request that fits in the buffer is read one byte
// short into the caller's memory, the last byte coming from the refill (a
// one-byte request is then a plain read of the buffer).  A larger request
// goes to the caller's memory whole: the refill then starts at the
// buffer's first byte, so the next large fread copies the buffered part
// between aligned addresses rather than from one byte past the start,
// which halves the copying of a program reading big blocks.
size_t fd_read(File *f, unsigned char *buf, size_t len)
{
    size_t direct = len - (f->buf_size != 0 && len <= f->buf_size);
    IoVec iov[2] = {{buf, direct}, {f->buf, f->buf_size}};
    long cnt = iov[0].len ? sys(__NR_readv, f->fd, iov, sizeof iov / sizeof *iov)
                          : sys(__NR_read, f->fd, f->buf, f->buf_size);
    if (cnt <= 0) {
        if (cnt < 0) {
            f->flags |= kError;
            set_errno((int)-cnt);
        } else {
            f->flags |= kEof;
        }
        return 0;
    }
    if ((size_t)cnt <= iov[0].len)
        return (size_t)cnt;
    cnt -= (long)iov[0].len;
    f->rpos = f->buf;
    f->rend = f->buf + cnt;
    if (direct < len)
        buf[len - 1] = *f->rpos++;
    return len;
}

// One writev sends the pending bytes and the new ones, without copying the
// new bytes into the buffer.  A failure of any kind, EAGAIN included, drops
// the pending bytes and reports how much of buf went out.
size_t fd_write(File *f, const unsigned char *buf, size_t len)
{
    IoVec iovs[2] = {{f->wbase, (size_t)(f->wpos - f->wbase)}, {buf, len}};
    IoVec *iov = iovs;
    size_t rem = iov[0].len + iov[1].len;
    int iovcnt = 2;
    for (;;) {
        long cnt = sys(__NR_writev, f->fd, iov, iovcnt);
        if ((size_t)cnt == rem) {
            f->wend = f->buf + f->buf_size;
            f->wpos = f->wbase = f->buf;
            return len;
        }
        if (cnt < 0) {
            f->wpos = f->wbase = f->wend = nullptr;
            f->flags |= kError;
            set_errno((int)-cnt);
            return iovcnt == 2 ? 0 : len - iov[0].len;
        }
        rem -= (size_t)cnt;
        if ((size_t)cnt > iov[0].len) {
            cnt -= (long)iov[0].len;
            iov++;
            iovcnt--;
        }
        iov[0].base += cnt;
        iov[0].len -= (size_t)cnt;
    }
}

long long fd_seek(File *f, long long off, int whence)
{
    long long pos;
    long r = sys_lseek(f->fd, off, whence, &pos);
    if (r)
        return set_errno((int)-r);
    return pos;
}

// The descriptor is gone even when close is interrupted.
int fd_close(File *f)
{
    if (aio_close)
        aio_close(f->fd);
    long r = sys(__NR_close, f->fd);
    if (r == -EINTR)
        r = 0;
    return (int)finish_syscall(r);
}

} // namespace vela
