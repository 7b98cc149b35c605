// fwscanf, wscanf, swscanf and their v forms.
#include "streams/input/wide_deps.h"
#include "streams/input/scan_entries.h"

namespace vela {
namespace {

constexpr size_t kWideStringBuffer = 256;

// The read operation of swscanf's stream: the next part of the wide string
// (the cookie) converted to multibyte text in the buffer.  A conversion
// error ends the input.
size_t wide_string_read(File *f, unsigned char *buf, size_t len)
{
    const wchar_t *src = (const wchar_t *)f->cookie;
    size_t k = src ? wcsrtombs((char *)f->buf, &src, f->buf_size, nullptr) : 0;
    if (k == (size_t)-1 || !k || !len) {
        f->rpos = f->rend = nullptr;
        f->cookie = nullptr;
        f->flags |= kEof;
        return 0;
    }
    f->cookie = (void *)src;
    f->rpos = f->buf;
    f->rend = f->buf + k;
    *buf = *f->rpos++;
    return 1;
}

int wide_string_scan(const wchar_t *s, const wchar_t *fmt, va_list ap)
{
    unsigned char buf[kUngetReserve + kWideStringBuffer];
    File f;
    init_temp_stream(&f);
    f.buf = buf + kUngetReserve;
    f.buf_size = kWideStringBuffer;
    f.read = wide_string_read;
    f.cookie = (void *)s;
    return scan_format(&f, fmt, ap);
}

} // namespace
} // namespace vela

VELA_STREAM_SCANF_ENTRIES(wscanf, wchar_t)
VELA_STRING_SCANF_ENTRIES(swscanf, wchar_t, vela::wide_string_scan)
