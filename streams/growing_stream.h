// What open_memstream and open_wmemstream share: an output stream into a
// buffer that grows with realloc and belongs to the caller, who sees it
// through *bufp and *sizep after every flush, seek and the close.  The size
// is the smaller of the data's length and the position: a program that
// seeks back to patch a header and then to the end keeps all of its data,
// one that closes after seeking back gets the data up to the position.
// The unit at the length is always zero; the close also stores a zero unit
// at the size, which no longer destroys anything the caller can reach.
// Unit is char or wchar_t; Extra is the kind's further cookie state.
#pragma once

#include "streams/creation.h"
#include "runtime/syscall.h"
#include <errno.h>
#include <stdlib.h>

namespace vela __attribute__((visibility("hidden"))) {

template <class Unit, class Extra> struct GrowingCookie {
    Unit **bufp;
    size_t *sizep;
    size_t pos;        // in units
    Unit *data;
    size_t len, space; // in units
    Extra extra;
};

// Makes room for n more units at the position: the capacity becomes
// (2 * capacity + 1) | (position + n + 1), below max_space.  The new part
// is zeroed, so a gap left by a seek past the end reads as zeros.
template <class Unit, class Extra>
bool grow_for(GrowingCookie<Unit, Extra> *c, size_t n, size_t max_space)
{
    if (n + c->pos < c->space)
        return true;
    if (n >= max_space - c->pos) {
        set_errno(ENOMEM);
        return false;
    }
    size_t want = (2 * c->space + 1) | (c->pos + n + 1);
    if (want >= max_space) {
        set_errno(ENOMEM);
        return false;
    }
    auto *data = (Unit *)realloc(c->data, want * sizeof(Unit));
    if (!data)
        return false;
    *c->bufp = c->data = data;
    __builtin_memset(data + c->space, 0, (want - c->space) * sizeof(Unit));
    c->space = want;
    return true;
}

// The size the caller sees: the data up to the position, or all of it when
// the position lies beyond the length.
template <class Unit, class Extra> size_t visible_size(const GrowingCookie<Unit, Extra> *c)
{
    return c->pos < c->len ? c->pos : c->len;
}

// After n units were stored at the position.
template <class Unit, class Extra> void advance(GrowingCookie<Unit, Extra> *c, size_t n)
{
    c->pos += n;
    if (c->pos >= c->len)
        c->len = c->pos;
    *c->sizep = c->pos;
}

// A failed growth is a write failure the program must see.
inline size_t growth_failed(File *f)
{
    f->wpos = f->wbase = f->wend = nullptr;
    f->flags |= kError;
    return 0;
}

template <class Unit, class Extra>
long long growing_seek(GrowingCookie<Unit, Extra> *c, long long off, int whence, long long max)
{
    long long pos = memory_seek_target(off, whence, c->pos, c->len, max);
    if (pos >= 0) {
        c->pos = (size_t)pos;
        *c->sizep = visible_size(c);
    }
    return pos;
}

// fclose has flushed: the size is final.  The unit at it is in bounds, as
// the size never exceeds the length, which stays below the capacity (or is
// 0 with the initial one-unit buffer).
template <class Unit, class Extra> int growing_close(File *f)
{
    auto *c = (GrowingCookie<Unit, Extra> *)f->cookie;
    c->data[visible_size(c)] = 0;
    return 0;
}

// One allocation for the record, the cookie and a buffer of Buffer bytes
// (the first Reserve of them the unget reserve), and one for the data,
// initially a single zero unit.  The stream is write-only and listed.
template <class Unit, class Extra, size_t Buffer, size_t Reserve>
File *open_growing(Unit **bufp, size_t *sizep, size_t (*write)(File *, const unsigned char *, size_t),
                   long long (*seek)(File *, long long, int))
{
    struct Stream {
        File f;
        GrowingCookie<Unit, Extra> c;
        unsigned char buf[Buffer];
    };
    auto *s = (Stream *)malloc(sizeof(Stream));
    if (!s)
        return nullptr;
    auto *data = (Unit *)malloc(sizeof(Unit));
    if (!data) {
        free(s);
        return nullptr;
    }
    __builtin_memset(s, 0, sizeof(File) + sizeof s->c);
    File *f = &s->f;
    s->c.bufp = bufp;
    s->c.sizep = sizep;
    s->c.data = data;
    *bufp = data;
    *data = 0;
    *sizep = 0;
    f->cookie = &s->c;
    f->flags = kNoRead;
    f->fd = -1;
    f->buf = s->buf + Reserve;
    f->buf_size = Buffer - Reserve;
    f->lbf = -1;
    f->write = write;
    f->seek = seek;
    f->close = growing_close<Unit, Extra>;
    f->lock = initial_lock_word();
    return f;
}

} // namespace vela
