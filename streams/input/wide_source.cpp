#include "streams/input/wide_source.h"

namespace vela {
namespace {

constexpr size_t kWideUngetReserve = 4;
constexpr unsigned char kNotANumberChar = '@';

// Refills the buffer from the wide string in the cookie.  The terminator
// is delivered once as '@', so that the scanners see an ordinary
// character they can push back (at EOF nothing is pushed back any more);
// after it the input ends.
size_t wide_read(File *f, unsigned char *buf, size_t len)
{
    const wchar_t *src = (const wchar_t *)f->cookie;
    if (!src || !len) {
        f->flags |= kEof;
        return 0;
    }
    size_t i = 0;
    for (; i < f->buf_size && src[i]; i++)
        f->buf[i] = (unsigned long)src[i] < 128 ? (unsigned char)src[i] : kNotANumberChar;
    if (i < f->buf_size) {
        f->buf[i++] = kNotANumberChar;
        f->cookie = nullptr;
    } else {
        f->cookie = (void *)(src + i);
    }
    f->rpos = f->buf;
    f->rend = f->buf + i;
    buf[0] = *f->rpos++;
    return 1;
}

} // namespace

const wchar_t *make_wide_source(WideSource *ws, const wchar_t *s)
{
    while (iswspace((wint_t)*s))
        s++;
    File *f = &ws->f;
    init_temp_stream(f);
    f->buf = ws->area + kWideUngetReserve;
    f->buf_size = sizeof ws->area - kWideUngetReserve;
    f->read = wide_read;
    f->cookie = (void *)s;
    f->flags = kNoWrite;
    // Reading state with an empty buffer: the first scan_get refills.
    f->rpos = f->rend = f->buf;
    scan_limit(f, 0);
    return s;
}

} // namespace vela

