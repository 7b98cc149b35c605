// Formatted output to a string, shared by vsnprintf and vswprintf.
//
// The engine writes into the destination itself; once it is full the rest
// is only counted.  No stream record is involved.  The two families part
// only in what a short destination means: snprintf returns the length the
// whole output would have had (and accepts n == 0 to measure it), swprintf
// returns -1.  Either way the result is terminated when n > 0.
#pragma once

#include "streams/output/engine.h"
#include "streams/output/printf.h"

namespace vela __attribute__((visibility("hidden"))) {

template <class Char> struct StringSink : Sink<Char> {
    static constexpr bool kWide = sizeof(Char) != 1;
    bool overflowed;  // kept for the wide family only

    // Keeps what still fits and drops the rest.
    static void spill_to_string(Sink<Char> &base, const Char *s, size_t n)
    {
        StringSink &k = static_cast<StringSink &>(base);
        size_t room = (size_t)(k.end - k.pos);
        for (size_t i = 0; i < room && i < n; i++)
            k.pos[i] = s[i];
        k.pos = k.end;
        if constexpr (kWide)
            k.overflowed = true;
    }
};

// Inlined into its two users, each of which is the whole of one family's
// work.
template <class Char>
[[gnu::always_inline]] inline int string_format(Char *s, size_t n, const Char *fmt, va_list ap)
{
    constexpr bool kWide = StringSink<Char>::kWide;
    Char dummy;
    StringSink<Char> sink;
    sink.spill = &StringSink<Char>::spill_to_string;
    sink.failed = false;
    if constexpr (kWide)
        sink.overflowed = false;
    if (n == 0) {
        if (kWide)
            return -1;
        sink.pos = sink.end = &dummy;
    } else {
        // Room for n - 1 characters, without wrapping around the address space.
        size_t room = n - 1, limit = (UINTPTR_MAX - (uintptr_t)s) / sizeof(Char);
        sink.pos = s;
        sink.end = s + (room < limit ? room : limit);
        *s = 0;
    }
    int r = format_all<Char>(sink, fmt, ap);
    if (n)
        *sink.pos = 0;
    return kWide && sink.overflowed ? -1 : r;
}

} // namespace vela

// vNAME and NAME (snprintf or swprintf) over Char, through IMPL(s, n, fmt, ap).
#define VELA_STRING_PRINTF_ENTRIES(NAME, Char, IMPL)                     \
    VELA_EXPORT int v##NAME(Char *s, size_t n, const Char *fmt, va_list ap) \
    {                                                                    \
        return IMPL(s, n, fmt, ap);                                      \
    }                                                                    \
    VELA_EXPORT int NAME(Char *s, size_t n, const Char *fmt, ...)        \
    {                                                                    \
        va_list ap;                                                      \
        va_start(ap, fmt);                                               \
        int r = IMPL(s, n, fmt, ap);                                     \
        va_end(ap);                                                      \
        return r;                                                        \
    }
