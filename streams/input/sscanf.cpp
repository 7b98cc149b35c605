// sscanf and vsscanf: the scanf engine reading the string in place.
#include "streams/input/scan_entries.h"

namespace vela {
namespace {

// How far beyond a request the string is searched for its end: the bytes
// found are handed out directly from the string on later reads.
constexpr size_t kLookAhead = 256;

// The read operation of the string stream.  The cookie is the part of the
// string not yet handed out.  Up to len + kLookAhead bytes are examined
// for the terminator; len of them (fewer at the end) go to the caller and
// the rest becomes the buffered input, pointing into the string itself.
size_t string_read(File *f, unsigned char *buf, size_t len)
{
    const unsigned char *src = (const unsigned char *)f->cookie;
    size_t k = 0;
    while (k < len + kLookAhead && src[k])
        k++;
    size_t n = k < len ? k : len;
    for (size_t i = 0; i < n; i++)
        buf[i] = src[i];
    f->rpos = (unsigned char *)src + n;
    f->rend = (unsigned char *)src + k;
    f->cookie = (void *)(src + k);
    if (!n)
        f->flags |= kEof;
    return n;
}

// The engine on a stream that reads s in place; inline, so that each entry
// point keeps the stream record in its own frame and makes one call less.
inline int string_scan(const char *s, const char *fmt, va_list ap)
{
    File f;
    init_temp_stream(&f);
    f.buf = (unsigned char *)s;
    f.read = string_read;
    f.cookie = (void *)s;
    return scan_format(&f, format_units(fmt), ap);
}

} // namespace
} // namespace vela

VELA_STRING_SCANF_ENTRIES(sscanf, char, vela::string_scan)
