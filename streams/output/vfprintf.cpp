// printf, fprintf, vprintf, vfprintf: formatted output to a stream.
#include "streams/output/stream_format.h"

namespace vela {

// The engine writes straight into the stream's buffer; what does not fit
// goes through the block writer.  A line-buffered stream gets no window:
// every piece goes through the block writer, which flushes at newlines.
template <> struct StreamSink<char> : Sink<char> {
    File *f;

    explicit StreamSink(File *file) : f(file)
    {
        spill = &spill_to_stream;
        failed = false;
        reload();
    }
    void finish() { sync(); }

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

template int stream_format<char>(File *, const char *, va_list);

} // namespace vela

VELA_STREAM_PRINTF_ENTRIES(printf, char)
