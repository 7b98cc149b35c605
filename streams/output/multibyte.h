// The multibyte conversions the format engines need (%lc and %ls in the
// narrow engine, %c and %s in the wide one).
//
// They belong to the text functions and are called by their public names.
// The references are weak so that the output functions link into programs
// on their own: where the conversion functions are absent, the fallbacks
// below convert ASCII and report every other character as EILSEQ.
#pragma once

#include "runtime/base.h"
#include <errno.h>

namespace vela __attribute__((visibility("hidden"))) {

// An mbstate_t's storage: the conversion functions use its first word.
struct ConversionState {
    unsigned word[2];
};

} // namespace vela

extern "C" {
__attribute__((weak)) size_t wcrtomb(char *, wchar_t, vela::ConversionState *);
__attribute__((weak)) size_t mbrtowc(wchar_t *, const char *, size_t, vela::ConversionState *);
__attribute__((weak)) unsigned btowc(int);
}

namespace vela __attribute__((visibility("hidden"))) {

constexpr size_t kConversionError = (size_t)-1;
constexpr unsigned kWideEof = 0xffffffffu;
// Longest multibyte character the conversions produce.
constexpr int kMaxMultibyte = 4;

long set_errno(int e);

// One wide character to bytes: the byte count, or kConversionError with
// errno EILSEQ.
inline size_t encode_wide(char *out, wchar_t wc, ConversionState *st)
{
    if (wcrtomb)
        return wcrtomb(out, wc, st);
    if ((unsigned long)wc < 0x80) {
        *out = (char)wc;
        return 1;
    }
    set_errno(EILSEQ);
    return kConversionError;
}

// The first character of s (at most n bytes) to *wc: bytes used (0 for
// NUL), or kConversionError (EILSEQ) / (size_t)-2 (incomplete).
inline size_t decode_multibyte(wchar_t *wc, const char *s, size_t n, ConversionState *st)
{
    if (mbrtowc)
        return mbrtowc(wc, s, n, st);
    unsigned char c = (unsigned char)*s;
    if (c < 0x80) {
        *wc = c;
        return c != 0;
    }
    set_errno(EILSEQ);
    return kConversionError;
}

inline unsigned widen_byte(int c)
{
    if (btowc)
        return btowc(c);
    return (unsigned)(c & 0xff) < 0x80 ? (unsigned)(c & 0xff) : kWideEof;
}

} // namespace vela
