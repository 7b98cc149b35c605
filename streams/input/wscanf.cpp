// fwscanf, wscanf, swscanf and their v forms.
#include "streams/input/wide_deps.h"
#include "streams/input/scan_format.h"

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

using namespace vela;

VELA_EXPORT int vfwscanf(FILE *__restrict f, const wchar_t *__restrict fmt, va_list ap)
{
    return scan_format_locked(f, fmt, ap);
}
VELA_ALIAS(vfwscanf, __isoc99_vfwscanf);

VELA_EXPORT int fwscanf(FILE *__restrict f, const wchar_t *__restrict fmt, ...)
{
    va_list ap;
    va_start(ap, fmt);
    int r = scan_format_locked(f, fmt, ap);
    va_end(ap);
    return r;
}
VELA_ALIAS(fwscanf, __isoc99_fwscanf);

VELA_EXPORT int vwscanf(const wchar_t *__restrict fmt, va_list ap)
{
    return scan_format_locked(&stdin_file, fmt, ap);
}
VELA_ALIAS(vwscanf, __isoc99_vwscanf);

VELA_EXPORT int wscanf(const wchar_t *__restrict fmt, ...)
{
    va_list ap;
    va_start(ap, fmt);
    int r = scan_format_locked(&stdin_file, fmt, ap);
    va_end(ap);
    return r;
}
VELA_ALIAS(wscanf, __isoc99_wscanf);

VELA_EXPORT int vswscanf(const wchar_t *__restrict s, const wchar_t *__restrict fmt, va_list ap)
{
    return wide_string_scan(s, fmt, ap);
}
VELA_ALIAS(vswscanf, __isoc99_vswscanf);

VELA_EXPORT int swscanf(const wchar_t *__restrict s, const wchar_t *__restrict fmt, ...)
{
    va_list ap;
    va_start(ap, fmt);
    int r = wide_string_scan(s, fmt, ap);
    va_end(ap);
    return r;
}
VELA_ALIAS(swscanf, __isoc99_swscanf);

