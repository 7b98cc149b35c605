// Where the format engine's characters go.
//
// A sink is a window of directly writable characters [pos, end) and a
// spill function for whatever does not fit.  The engine copies into the
// window inline and calls spill only when the window is too small, so the
// common cases cost a bounds check and a short copy:
//   - a stream: the window is the stream's own write buffer (empty for a
//     line-buffered stream, so every piece goes through the block writer,
//     which flushes at newlines);
//   - a string (sprintf, snprintf): the window is the destination itself,
//     and spill keeps what still fits and drops the rest;
//   - a descriptor (dprintf): a buffer on the caller's stack, spilled with
//     write;
//   - wide destinations: the same over wchar_t.
// A spill that fails sets `failed`; the engine stops at the next directive.
#pragma once

#include "runtime/base.h"

namespace vela __attribute__((visibility("hidden"))) {

// Padding is produced in pieces of this many equal characters.
constexpr size_t kPadChunk = 256;

template <class Char> struct Sink {
    Char *pos;
    Char *end;
    void (*spill)(Sink &, const Char *, size_t);
    bool failed;

    void put(const Char *s, size_t n)
    {
        if ((size_t)(end - pos) >= n) {
            for (size_t i = 0; i < n; i++)
                pos[i] = s[i];
            pos += n;
        } else {
            spill(*this, s, n);
        }
    }

    void put1(Char c)
    {
        if (pos != end)
            *pos++ = c;
        else
            spill(*this, &c, 1);
    }

    // Text the engine made itself (digits, prefixes, exponents): always
    // ASCII, widened for a wide sink.
    void put_ascii(const char *s, size_t n)
    {
        if constexpr (sizeof(Char) == 1) {
            put((const Char *)s, n);
        } else {
            if ((size_t)(end - pos) >= n) {
                for (size_t i = 0; i < n; i++)
                    pos[i] = (unsigned char)s[i];
                pos += n;
                return;
            }
            Char chunk[64];
            while (n) {
                size_t k = n < 64 ? n : 64;
                for (size_t i = 0; i < k; i++)
                    chunk[i] = (unsigned char)s[i];
                put(chunk, k);
                s += k;
                n -= k;
            }
        }
    }

    void pad(char c, size_t n)
    {
        if ((size_t)(end - pos) >= n) {
            for (size_t i = 0; i < n; i++)
                pos[i] = (unsigned char)c;
            pos += n;
        } else {
            pad_spilling(c, n);
        }
    }

    VELA_NOINLINE void pad_spilling(char c, size_t n)
    {
        Char chunk[kPadChunk];
        size_t k = n < kPadChunk ? n : kPadChunk;
        for (size_t i = 0; i < k; i++)
            chunk[i] = (unsigned char)c;
        while (n && !failed) {
            k = n < kPadChunk ? n : kPadChunk;
            put(chunk, k);
            n -= k;
        }
    }
};

} // namespace vela
