// Positions in directory streams: rewinddir, telldir, seekdir.
#include "sysiface/dir.h"
#include "alloc/private.h"
#include <limits.h>

namespace vela {

void reposition(DirStream *d, long long pos)
{
    long long result;
    sys_lseek(d->fd, pos, SEEK_SET, &result);
    d->buf_pos = d->buf_end = 0;
    d->pos = pos;
}

namespace {

// telldir's value for table slot i, and back.  -1 is never given out: it
// reads as a failure to callers that test for it.
constexpr long kFirstFarCookie = -2;
// Far below the cookies a long can hold; a caller asking for this many
// distinct positions has lost track of them.
constexpr unsigned kMaxFarSlots = 1u << 24;
long far_cookie(unsigned i) { return kFirstFarCookie - (long)i; }
unsigned far_index(long cookie) { return (unsigned)(kFirstFarCookie - cookie); }

} // namespace

} // namespace vela

using namespace vela;

VELA_EXPORT void rewinddir(DIR *d)
{
    LockGuard guard(&d->lock);
    reposition(d, 0);
}

// A position that fits a non-negative long is returned as it is.  Another
// one takes a slot in the stream's table, reusing the slot last given out
// or sought to when it holds the same position (a caller asking twice, or
// right after seekdir, gets the same value); when the table cannot grow,
// -1.
VELA_EXPORT long telldir(DIR *d)
{
    LockGuard guard(&d->lock);
    long long pos = d->pos;
    if (pos >= 0 && pos <= LONG_MAX)
        return (long)pos;
    if (d->far_last < d->far_count && d->far_pos[d->far_last] == pos)
        return far_cookie(d->far_last);
    if (d->far_count == d->far_cap) {
        unsigned cap = d->far_cap ? 2 * d->far_cap : 16;
        if (cap > kMaxFarSlots)
            return -1;
        auto *t = (long long *)private_realloc(d->far_pos, cap * sizeof(long long));
        if (!t)
            return -1;
        d->far_pos = t;
        d->far_cap = cap;
    }
    d->far_pos[d->far_count] = pos;
    d->far_last = d->far_count;
    return far_cookie(d->far_count++);
}

// A value telldir did not give leaves the stream where it is.
VELA_EXPORT void seekdir(DIR *d, long where)
{
    LockGuard guard(&d->lock);
    if (where >= 0) {
        reposition(d, where);
    } else if (where <= kFirstFarCookie) {
        unsigned i = far_index(where);
        if (i < d->far_count) {
            reposition(d, d->far_pos[i]);
            d->far_last = i;
        }
    }
}
