// wprintf, fwprintf, vwprintf, vfwprintf: formatted wide output to a
// stream.
//
// The engine produces wide characters into a small array; each filled
// array goes to the stream through the wide-character writer, which
// converts to multibyte characters in the stream's locale.
//
// Built only when <wchar.h> (the text layer's header) is present; see
// multibyte.h.
#include "streams/output/engine.h"
#include "streams/output/multibyte.h"
#include "streams/output/printf.h"
#include "threading/descriptor.h"

#if VELA_MULTIBYTE

namespace vela {
namespace {

constexpr size_t kWideChunk = 64;

struct WideStreamSink : Sink<wchar_t> {
    File *f;
    wchar_t buf[kWideChunk];

    void flush()
    {
        for (wchar_t *p = buf; p < pos && !failed; p++)
            if (fputwc_unlocked_internal((unsigned)*p, f) == 0xffffffffu)
                failed = true;
        pos = buf;
    }
    static void spill_to_stream(Sink<wchar_t> &base, const wchar_t *s, size_t n)
    {
        WideStreamSink &k = static_cast<WideStreamSink &>(base);
        k.flush();
        for (size_t i = 0; i < n && !k.failed; i++)
            if (fputwc_unlocked_internal((unsigned)s[i], k.f) == 0xffffffffu)
                k.failed = true;
    }
};

} // namespace

int stream_wprintf(File *f, const wchar_t *fmt, va_list ap)
{
    int saved_errno = self()->errno_value;
    ArgList args;
    va_copy(args.ap, ap);
    Positional pos;
    int scan = format_scan(fmt, args, pos);
    if (scan < 0) {
        va_end(args.ap);
        return -1;
    }
    StreamGuard guard(f);
    fwide_unlocked(f, 1);
    unsigned had_error = f->flags & kError;
    f->flags &= ~kError;
    WideStreamSink sink;
    sink.f = f;
    sink.pos = sink.buf;
    sink.end = sink.buf + kWideChunk;
    sink.spill = &WideStreamSink::spill_to_stream;
    sink.failed = false;
    int r = format_emit<wchar_t>(sink, fmt, args, pos, scan == 1, saved_errno);
    sink.flush();
    if (f->flags & kError)
        r = -1;
    f->flags |= had_error;
    va_end(args.ap);
    return r;
}

} // namespace vela

VELA_EXPORT int vfwprintf(FILE *f, const wchar_t *fmt, va_list ap)
{
    return vela::stream_wprintf(f, fmt, ap);
}

VELA_EXPORT int fwprintf(FILE *f, const wchar_t *fmt, ...)
{
    va_list ap;
    va_start(ap, fmt);
    int r = vela::stream_wprintf(f, fmt, ap);
    va_end(ap);
    return r;
}

VELA_EXPORT int vwprintf(const wchar_t *fmt, va_list ap)
{
    return vela::stream_wprintf(&vela::stdout_file, fmt, ap);
}

VELA_EXPORT int wprintf(const wchar_t *fmt, ...)
{
    va_list ap;
    va_start(ap, fmt);
    int r = vela::stream_wprintf(&vela::stdout_file, fmt, ap);
    va_end(ap);
    return r;
}

#endif // VELA_MULTIBYTE
