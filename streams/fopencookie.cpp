// fopencookie: a stream whose four operations are the program's.
#include "streams/creation.h"
#include "runtime/syscall.h"
#include <errno.h>
#include <stdlib.h>

namespace vela {
namespace {

struct CookieData {
    void *cookie;
    cookie_io_functions_t io;
};

struct CookieStream {
    File f;
    CookieData c;
    unsigned char buf[kUngetReserve + kBufSize];
};

void empty_read_buffer(File *f) { f->rpos = f->rend = f->buf; }

void note_result(File *f, ssize_t r)
{
    f->flags |= r ? kError : kEof;
    empty_read_buffer(f);
}

// The caller's request is read first, one byte short on a buffered stream;
// then, when one byte is still missing, a full buffer is read and its first
// byte completes the request.
size_t cookie_read(File *f, unsigned char *buf, size_t len)
{
    auto *c = (CookieData *)f->cookie;
    if (!c->io.read) {
        f->flags |= kError;
        empty_read_buffer(f);
        return 0;
    }
    size_t want = len - (f->buf_size != 0);
    ssize_t got = 0;
    if (want) {
        got = c->io.read(c->cookie, (char *)buf, want);
        if (got <= 0) {
            note_result(f, got);
            return 0;
        }
        if (!f->buf_size || len - (size_t)got > 1)
            return (size_t)got;
    }
    ssize_t r = c->io.read(c->cookie, (char *)f->buf, f->buf_size);
    if (r <= 0) {
        note_result(f, r);
        return (size_t)got;
    }
    f->rpos = f->buf;
    f->rend = f->buf + r;
    buf[got] = *f->rpos++;
    return (size_t)got + 1;
}

size_t cookie_write(File *f, const unsigned char *buf, size_t len)
{
    auto *c = (CookieData *)f->cookie;
    if (!c->io.write) {
        // No write function: output is accepted and discarded.
        f->wpos = f->wbase = f->buf;
        f->wend = f->buf + f->buf_size;
        return len;
    }
    if (!write_pending_through(f)) {
        // Buffered bytes the program was told were written are lost.
        f->wpos = f->wbase = f->wend = nullptr;
        f->flags |= kError;
        return 0;
    }
    ssize_t r = c->io.write(c->cookie, (const char *)buf, len);
    if (r < 0) {
        f->wpos = f->wbase = f->wend = nullptr;
        f->flags |= kError;
        return 0;
    }
    return (size_t)r;
}

long long cookie_seek(File *f, long long off, int whence)
{
    auto *c = (CookieData *)f->cookie;
    if ((unsigned)whence > SEEK_END)
        return set_errno(EINVAL);
    if (!c->io.seek)
        return set_errno(ENOTSUP);
    int r = c->io.seek(c->cookie, &off, whence);
    return r < 0 ? r : off;
}

int cookie_close(File *f)
{
    auto *c = (CookieData *)f->cookie;
    return c->io.close ? c->io.close(c->cookie) : 0;
}

} // namespace
} // namespace vela

using namespace vela;

VELA_EXPORT FILE *fopencookie(void *cookie, const char *mode, cookie_io_functions_t io)
{
    if (!valid_mode(mode))
        return (FILE *)(set_errno(EINVAL), nullptr);
    auto *s = (CookieStream *)malloc(sizeof(CookieStream));
    if (!s)
        return nullptr;
    __builtin_memset(&s->f, 0, sizeof s->f);
    File *f = &s->f;
    f->flags = mode_stream_flags(mode);
    s->c.cookie = cookie;
    s->c.io = io;
    f->cookie = &s->c;
    f->fd = -1;
    f->lbf = -1;
    f->buf = s->buf + kUngetReserve;
    f->buf_size = kBufSize;
    f->read = cookie_read;
    f->write = cookie_write;
    f->seek = cookie_seek;
    f->close = cookie_close;
    f->lock = 0;
    return open_list_add(f);
}
