// open_memstream: a byte stream into a growing buffer that belongs to the
// caller (allocated with the public allocator; the caller frees it after
// fclose).  After every flush, seek and the close *bufp and *sizep describe
// the data up to the current position (or its end, when the position lies
// beyond it); after the close the data is NUL-terminated at the size.
#include "streams/growing_stream.h"

namespace vela {
namespace {

struct Nothing {};
using Cookie = GrowingCookie<char, Nothing>;

constexpr size_t kSsizeMax = 0x7fffffff;

size_t ms_write(File *f, const unsigned char *buf, size_t len)
{
    auto *c = (Cookie *)f->cookie;
    if (!write_pending_through(f))
        return 0;
    if (!grow_for(c, len, kSsizeMax))
        return growth_failed(f);
    __builtin_memcpy(c->data + c->pos, buf, len);
    advance(c, len);
    return len;
}

long long ms_seek(File *f, long long off, int whence)
{
    return growing_seek((Cookie *)f->cookie, off, whence, (long long)kSsizeMax);
}

} // namespace
} // namespace vela

using namespace vela;

VELA_EXPORT FILE *open_memstream(char **bufp, size_t *sizep)
{
    File *f = open_growing<char, Nothing, kBufSize, 0>(bufp, sizep, ms_write, ms_seek);
    if (!f)
        return nullptr;
    f->mode = -1;
    return open_list_add(f);
}
