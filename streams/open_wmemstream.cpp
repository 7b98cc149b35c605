// open_wmemstream: like open_memstream, into a growing wide-character
// buffer.  The stream is unbuffered and wide: every byte sequence the wide
// output functions produce reaches the write operation at once and is
// decoded there, the conversion state carrying a character split between
// two writes.
#include "streams/growing_stream.h"
#include "streams/wide.h"

namespace vela {
namespace {

using Cookie = GrowingCookie<wchar_t, MbState>;

// Capacities are counted in wide characters; 2^29 of them fill the 2 GiB
// a 32-bit process can address in one object.
constexpr size_t kMaxSpace = 0x20000000;
constexpr long long kMaxPos = 0x1fffffff;

size_t wms_write(File *f, const unsigned char *buf, size_t len)
{
    auto *c = (Cookie *)f->cookie;
    if (!write_pending_through(f))
        return 0;
    if (!grow_for(c, len, kMaxSpace))
        return growth_failed(f);
    const char *src = (const char *)buf;
    size_t n = mbsnrtowcs(c->data + c->pos, &src, len, c->space - c->pos, &c->extra);
    if (n == (size_t)-1)
        return growth_failed(f);
    advance(c, n);
    return len;
}

long long wms_seek(File *f, long long off, int whence)
{
    auto *c = (Cookie *)f->cookie;
    long long pos = growing_seek(c, off, whence, kMaxPos);
    if (pos >= 0)
        c->extra = {};
    return pos;
}

} // namespace
} // namespace vela

using namespace vela;

VELA_EXPORT FILE *open_wmemstream(wchar_t **bufp, size_t *sizep)
{
    File *f = open_growing<wchar_t, MbState, kUngetReserve, kUngetReserve>(bufp, sizep, wms_write,
                                                                           wms_seek);
    if (!f)
        return nullptr;
    fwide_unlocked(f, 1);
    return open_list_add(f);
}

