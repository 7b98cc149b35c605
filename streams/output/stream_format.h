// Formatted output to a stream, shared by vfprintf and vfwprintf.
//
// The format is scanned before the stream is locked, so an invalid one
// fails without touching it.  A stream that had its error flag set before
// the call keeps it; the call itself fails when the flag is set during it
// (a write error, or a stream that cannot be written).
#pragma once

#include "streams/output/engine.h"
#include "streams/output/printf.h"
#include "threading/descriptor.h"

namespace vela __attribute__((visibility("hidden"))) {

// An unbuffered narrow stream (stderr) is lent a buffer of this size for
// one call, so one fprintf makes few system calls.  A wide stream needs
// none: its characters go out one by one through the wide-character
// writer.
constexpr size_t kLentBuffer = 80;

// The sink of each family, defined beside its entry points (vfprintf.cpp,
// vfwprintf.cpp): a Sink<Char> constructed on the locked, writable stream,
// with finish() handing what it holds to the stream.
template <class Char> struct StreamSink;

// Instantiated once for each character type, in the translation unit that
// defines its sink.
template <class Char> int stream_format(File *f, const Char *fmt, va_list ap)
{
    constexpr bool kNarrow = sizeof(Char) == 1;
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
    if constexpr (!kNarrow)
        fwide_unlocked(f, 1);
    unsigned had_error = f->flags & kError;
    f->flags &= ~kError;
    unsigned char lent[kLentBuffer];
    unsigned char *own = f->buf;
    bool lend = kNarrow && f->buf_size == 0;
    if (lend) {
        f->buf = lent;
        f->buf_size = sizeof lent;
        f->wbase = f->wpos = f->wend = nullptr;
    }
    int r = -1;
    if (!kNarrow || f->wend || !to_write(f)) {
        StreamSink<Char> sink(f);
        r = format_emit<Char>(sink, fmt, args, pos, scan == 1, saved_errno);
        sink.finish();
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

// vfNAME, fNAME, vNAME and NAME (printf or wprintf) over Char.
#define VELA_STREAM_PRINTF_ENTRIES(NAME, Char)                         \
    VELA_EXPORT int vf##NAME(FILE *f, const Char *fmt, va_list ap)           \
    {                                                                        \
        return vela::stream_format(f, fmt, ap);                                       \
    }                                                                        \
    VELA_EXPORT int f##NAME(FILE *f, const Char *fmt, ...)                   \
    {                                                                        \
        va_list ap;                                                          \
        va_start(ap, fmt);                                                   \
        int r = vela::stream_format(f, fmt, ap);                                      \
        va_end(ap);                                                          \
        return r;                                                            \
    }                                                                        \
    VELA_EXPORT int v##NAME(const Char *fmt, va_list ap)                     \
    {                                                                        \
        return vela::stream_format(&vela::stdout_file, fmt, ap);                      \
    }                                                                        \
    VELA_EXPORT int NAME(const Char *fmt, ...)                               \
    {                                                                        \
        va_list ap;                                                          \
        va_start(ap, fmt);                                                   \
        int r = vela::stream_format(&vela::stdout_file, fmt, ap);                     \
        va_end(ap);                                                          \
        return r;                                                            \
    }
