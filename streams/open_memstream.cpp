// open_memstream: an output stream into a growing buffer that belongs to
// the caller (allocated with the public allocator; the caller frees it
// after fclose).  After every flush *bufp and *sizep describe the data up
// to the current position, NUL-terminated.
#include "streams/creation.h"
#include "runtime/syscall.h"
#include <errno.h>
#include <stdlib.h>

namespace vela {
namespace {

struct MsCookie {
    char **bufp;
    size_t *sizep;
    size_t pos;
    char *data;
    size_t len, space;
};

struct MsStream {
    File f;
    MsCookie c;
    unsigned char buf[kBufSize];
};

constexpr size_t kSsizeMax = 0x7fffffff;

size_t ms_write(File *f, const unsigned char *buf, size_t len)
{
    auto *c = (MsCookie *)f->cookie;
    size_t pending = (size_t)(f->wpos - f->wbase);
    if (pending) {
        f->wpos = f->wbase;
        if (ms_write(f, f->wbase, pending) < pending)
            return 0;
    }
    if (len + c->pos >= c->space) {
        if (len > kSsizeMax - c->pos) {
            set_errno(ENOMEM);
            goto fail;
        }
        size_t want = (2 * c->space + 1) | (c->pos + len + 1);
        char *data = (char *)realloc(c->data, want);
        if (!data)
            goto fail;
        *c->bufp = c->data = data;
        __builtin_memset(data + c->space, 0, want - c->space);
        c->space = want;
    }
    __builtin_memcpy(c->data + c->pos, buf, len);
    c->pos += len;
    if (c->pos >= c->len)
        c->len = c->pos;
    *c->sizep = c->pos;
    return len;
fail:
    f->wpos = f->wbase = f->wend = nullptr;
    f->flags |= kError;
    return 0;
}

long long ms_seek(File *f, long long off, int whence)
{
    auto *c = (MsCookie *)f->cookie;
    if ((unsigned)whence > SEEK_END)
        return set_errno(EINVAL);
    long long base = whence == SEEK_SET ? 0 : whence == SEEK_CUR ? (long long)c->pos : (long long)c->len;
    if (off < -base || off > (long long)kSsizeMax - base)
        return set_errno(EINVAL);
    c->pos = (size_t)(base + off);
    return (long long)c->pos;
}

int ms_close(File *) { return 0; }

} // namespace
} // namespace vela

using namespace vela;

VELA_EXPORT FILE *open_memstream(char **bufp, size_t *sizep)
{
    auto *s = (MsStream *)malloc(sizeof(MsStream));
    if (!s)
        return nullptr;
    char *data = (char *)malloc(1);
    if (!data) {
        free(s);
        return nullptr;
    }
    __builtin_memset(s, 0, sizeof(File) + sizeof(MsCookie));
    File *f = &s->f;
    MsCookie *c = &s->c;
    c->bufp = bufp;
    c->sizep = sizep;
    c->data = data;
    *bufp = data;
    *data = 0;
    *sizep = 0;
    f->cookie = c;
    f->flags = kNoRead;
    f->fd = -1;
    f->buf = s->buf;
    f->buf_size = kBufSize;
    f->lbf = -1;
    f->mode = -1;
    f->write = ms_write;
    f->seek = ms_seek;
    f->close = ms_close;
    f->lock = initial_lock_word();
    return open_list_add(f);
}
