// fmemopen: a stream on a fixed memory area (the caller's, or one
// allocated with the stream when buf is null).
//
// The data has a size (the area), a length (the end of what is there) and
// a position.  Writes keep the data NUL-terminated while there is room; a
// stream that cannot be read gives up its last byte to the terminator once
// the area is full.  Bytes that do not fit are a write failure: the error
// flag is set with ENOSPC rather than the loss passing for success.
#include "streams/creation.h"
#include "runtime/syscall.h"
#include <errno.h>
#include <stdlib.h>

namespace vela {
namespace {

struct MemCookie {
    size_t pos, len, size;
    unsigned char *data;
    int mode;
};

struct MemStream {
    File f;
    MemCookie c;
    unsigned char buf[kUngetReserve + kBufSize];
    unsigned char area[];
};

constexpr size_t kPtrdiffMax = 0x7fffffff;

size_t mem_read(File *f, unsigned char *buf, size_t len)
{
    auto *c = (MemCookie *)f->cookie;
    size_t rem = c->pos <= c->len ? c->len - c->pos : 0;
    if (len > rem) {
        len = rem;
        f->flags |= kEof;
    }
    __builtin_memcpy(buf, c->data + c->pos, len);
    c->pos += len;
    rem -= len;
    if (rem > f->buf_size)
        rem = f->buf_size;
    f->rpos = f->buf;
    f->rend = f->buf + rem;
    __builtin_memcpy(f->rpos, c->data + c->pos, rem);
    c->pos += rem;
    return len;
}

size_t mem_write(File *f, const unsigned char *buf, size_t len)
{
    auto *c = (MemCookie *)f->cookie;
    if (!write_pending_through(f))
        return 0;
    if (c->mode == 'a')
        c->pos = c->len;
    size_t room = c->size - c->pos;
    size_t n = len < room ? len : room;
    __builtin_memcpy(c->data + c->pos, buf, n);
    c->pos += n;
    if (c->pos > c->len) {
        c->len = c->pos;
        if (c->len < c->size)
            c->data[c->len] = 0;
        else if ((f->flags & kNoRead) && c->size)
            c->data[c->size - 1] = 0;
    }
    if (n < len) {
        f->wpos = f->wbase = f->wend = nullptr;
        f->flags |= kError;
        set_errno(ENOSPC);
    }
    return n;
}

long long mem_seek(File *f, long long off, int whence)
{
    auto *c = (MemCookie *)f->cookie;
    long long pos = memory_seek_target(off, whence, c->pos, c->len, (long long)c->size);
    if (pos >= 0)
        c->pos = (size_t)pos;
    return pos;
}

int mem_close(File *) { return 0; }

} // namespace
} // namespace vela

using namespace vela;

VELA_EXPORT FILE *fmemopen(void *buf, size_t size, const char *mode)
{
    if (!valid_mode(mode))
        return (FILE *)(set_errno(EINVAL), nullptr);
    if (!buf && size > kPtrdiffMax)
        return (FILE *)(set_errno(ENOMEM), nullptr);
    auto *s = (MemStream *)malloc(sizeof(MemStream) + (buf ? 0 : size));
    if (!s)
        return nullptr;
    __builtin_memset(s, 0, sizeof(File) + sizeof(MemCookie));
    File *f = &s->f;
    MemCookie *c = &s->c;
    f->fd = -1;
    f->lbf = -1;
    f->buf = s->buf + kUngetReserve;
    f->buf_size = kBufSize;
    f->cookie = c;
    if (!buf) {
        buf = s->area;
        __builtin_memset(buf, 0, size);
    }
    c->data = (unsigned char *)buf;
    c->size = size;
    c->mode = *mode;
    f->flags = mode_stream_flags(mode);
    bool plus = mode_has(mode, '+');
    if (*mode == 'r') {
        c->len = size;
    } else if (*mode == 'a') {
        size_t n = 0;
        while (n < size && c->data[n])
            n++;
        c->len = c->pos = n;
    } else if (plus && size) {
        c->data[0] = 0;
    }
    f->read = mem_read;
    f->write = mem_write;
    f->seek = mem_seek;
    f->close = mem_close;
    f->lock = initial_lock_word();
    return open_list_add(f);
}
