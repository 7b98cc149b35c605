// wprintf, fwprintf, vwprintf, vfwprintf: formatted wide output to a
// stream.
//
// The engine produces wide characters into a small array; each filled
// array goes to the stream through the wide-character writer, which
// converts to multibyte characters in the stream's locale.
#include "streams/output/multibyte.h"
#include "streams/output/stream_format.h"

namespace vela {

constexpr size_t kWideChunk = 64;

template <> struct StreamSink<wchar_t> : Sink<wchar_t> {
    File *f;
    wchar_t buf[kWideChunk];

    explicit StreamSink(File *file) : f(file)
    {
        pos = buf;
        end = buf + kWideChunk;
        spill = &spill_to_stream;
        failed = false;
    }
    void finish() { flush(); }

    void flush()
    {
        for (wchar_t *p = buf; p < pos && !failed; p++)
            if (fputwc_unlocked_internal((unsigned)*p, f) == kWideEof)
                failed = true;
        pos = buf;
    }
    static void spill_to_stream(Sink<wchar_t> &base, const wchar_t *s, size_t n)
    {
        StreamSink &k = static_cast<StreamSink &>(base);
        k.flush();
        for (size_t i = 0; i < n && !k.failed; i++)
            if (fputwc_unlocked_internal((unsigned)s[i], k.f) == kWideEof)
                k.failed = true;
    }
};

template int stream_format<wchar_t>(File *, const wchar_t *, va_list);

} // namespace vela

VELA_STREAM_PRINTF_ENTRIES(wprintf, wchar_t)
