// open_wmemstream: like open_memstream, into a growing wide-character
// buffer.  The stream is unbuffered and wide: every byte sequence the wide
// output functions produce reaches the write operation at once and is
// decoded there, the conversion state carrying a character split between
// two writes.
#include "streams/creation.h"
#include "streams/wide.h"
#include "runtime/syscall.h"
#include <errno.h>
#include <stdlib.h>

namespace vela {
namespace {

struct WmsCookie {
    wchar_t **bufp;
    size_t *sizep;
    size_t pos;
    wchar_t *data;
    size_t len, space;
    MbState state;
};

struct WmsStream {
    File f;
    WmsCookie c;
    unsigned char buf[kUngetReserve];
};

// Capacities are counted in wide characters; 2^29 of them fill the
// 2 GiB a 32-bit process can address in one object.
constexpr size_t kMaxSpace = 0x20000000;
constexpr long long kMaxPos = 0x1fffffff;

size_t wms_write(File *f, const unsigned char *buf, size_t len)
{
    auto *c = (WmsCookie *)f->cookie;
    size_t pending = (size_t)(f->wpos - f->wbase);
    if (pending) {
        f->wpos = f->wbase;
        if (wms_write(f, f->wbase, pending) < pending)
            return 0;
    }
    if (len + c->pos >= c->space) {
        size_t want = (2 * c->space + 1) | (c->pos + len + 1);
        if (want >= kMaxSpace) {
            set_errno(ENOMEM);
            goto fail;
        }
        auto *data = (wchar_t *)realloc(c->data, want * sizeof(wchar_t));
        if (!data)
            goto fail;
        *c->bufp = c->data = data;
        __builtin_memset(data + c->space, 0, (want - c->space) * sizeof(wchar_t));
        c->space = want;
    }
    {
        const char *src = (const char *)buf;
        size_t n = mbsnrtowcs(c->data + c->pos, &src, len, c->space - c->pos, &c->state);
        if (n == (size_t)-1)
            goto fail;
        c->pos += n;
        if (c->pos >= c->len)
            c->len = c->pos;
        *c->sizep = c->pos;
    }
    return len;
fail:
    f->wpos = f->wbase = f->wend = nullptr;
    f->flags |= kError;
    return 0;
}

long long wms_seek(File *f, long long off, int whence)
{
    auto *c = (WmsCookie *)f->cookie;
    if ((unsigned)whence > SEEK_END)
        return set_errno(EINVAL);
    long long base = whence == SEEK_SET ? 0 : whence == SEEK_CUR ? (long long)c->pos : (long long)c->len;
    if (off < -base || off > kMaxPos - base)
        return set_errno(EINVAL);
    c->state = {};
    c->pos = (size_t)(base + off);
    return (long long)c->pos;
}

int wms_close(File *) { return 0; }

} // namespace
} // namespace vela

using namespace vela;

VELA_EXPORT FILE *open_wmemstream(wchar_t **bufp, size_t *sizep)
{
    auto *s = (WmsStream *)malloc(sizeof(WmsStream));
    if (!s)
        return nullptr;
    auto *data = (wchar_t *)malloc(sizeof(wchar_t));
    if (!data) {
        free(s);
        return nullptr;
    }
    __builtin_memset(s, 0, sizeof *s);
    File *f = &s->f;
    WmsCookie *c = &s->c;
    c->bufp = bufp;
    c->sizep = sizep;
    c->data = data;
    *bufp = data;
    *data = 0;
    *sizep = 0;
    f->cookie = c;
    f->flags = kNoRead;
    f->fd = -1;
    f->buf = s->buf + kUngetReserve;
    f->buf_size = 0;
    f->lbf = -1;
    f->write = wms_write;
    f->seek = wms_seek;
    f->close = wms_close;
    f->lock = initial_lock_word();
    fwide_unlocked(f, 1);
    return open_list_add(f);
}
