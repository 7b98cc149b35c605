// printf, fprintf, vprintf, vfprintf: formatted output to a stream.
#include "streams/output/engine.h"
#include "streams/output/printf.h"
#include "threading/descriptor.h"

namespace vela {
namespace {

// An unbuffered stream (stderr) is lent a buffer of this size for one
// call, so one fprintf makes few system calls.
constexpr size_t kLentBuffer = 80;

// The engine writes straight into the stream's buffer; what does not fit
// goes through the block writer.  A line-buffered stream gets no window:
// every piece goes through the block writer, which flushes at newlines.
struct StreamSink : Sink<char> {
    File *f;

    explicit StreamSink(File *file) : f(file)
    {
        spill = &spill_to_stream;
        failed = false;
        reload();
    }
    void reload()
    {
        pos = (char *)f->wpos;
        end = f->lbf >= 0 ? pos : (char *)f->wend;
    }
    void sync() { f->wpos = (unsigned char *)pos; }

    static void spill_to_stream(Sink<char> &base, const char *s, size_t n)
    {
        StreamSink &k = static_cast<StreamSink &>(base);
        if (k.failed)
            return;
        k.sync();
        write_bytes(k.f, (const unsigned char *)s, n);
        if (k.f->flags & kError)
            k.failed = true;
        k.reload();
    }
};

} // namespace

int stream_printf(File *f, const char *fmt, va_list ap)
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
    unsigned had_error = f->flags & kError;
    f->flags &= ~kError;
    unsigned char lent[kLentBuffer];
    unsigned char *own = f->buf;
    bool lend = f->buf_size == 0;
    if (lend) {
        f->buf = lent;
        f->buf_size = sizeof lent;
        f->wbase = f->wpos = f->wend = nullptr;
    }
    int r = -1;
    if (f->wend || !to_write(f)) {
        StreamSink sink(f);
        r = format_emit<char>(sink, fmt, args, pos, scan == 1, saved_errno);
        sink.sync();
    }
    if (lend) {
        f->write(f, nullptr, 0);
        if (!f->wpos)
            r = -1;
        f->buf = own;
        f->buf_size = 0;
        f->wbase = f->wpos = f->wend = nullptr;
    }
    if (f->flags & kError)
        r = -1;
    f->flags |= had_error;
    va_end(args.ap);
    return r;
}

} // namespace vela

VELA_EXPORT int vfprintf(FILE *f, const char *fmt, va_list ap)
{
    return vela::stream_printf(f, fmt, ap);
}

VELA_EXPORT int fprintf(FILE *f, const char *fmt, ...)
{
    va_list ap;
    va_start(ap, fmt);
    int r = vela::stream_printf(f, fmt, ap);
    va_end(ap);
    return r;
}

VELA_EXPORT int vprintf(const char *fmt, va_list ap)
{
    return vela::stream_printf(&vela::stdout_file, fmt, ap);
}

VELA_EXPORT int printf(const char *fmt, ...)
{
    va_list ap;
    va_start(ap, fmt);
    int r = vela::stream_printf(&vela::stdout_file, fmt, ap);
    va_end(ap);
    return r;
}
