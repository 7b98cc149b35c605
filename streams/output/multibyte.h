// The multibyte conversions the format engines need (%lc and %ls in the
// narrow engine, %c and %s in the wide one).
//
// They belong to the text layer and are called by their public names,
// declared in <wchar.h>.  A library built without that header (and so
// without the text layer) converts ASCII only and reports every other
// character as EILSEQ, rather than importing converters from nowhere; the
// wide output functions themselves are then left out.
#pragma once

#include "runtime/base.h"
#include <errno.h>

#if __has_include(<wchar.h>)
#include <wchar.h>
#include "text/multibyte.h"  // decode_multibyte
#define VELA_MULTIBYTE 1
#else
#define VELA_MULTIBYTE 0
#endif

namespace vela __attribute__((visibility("hidden"))) {

#if VELA_MULTIBYTE
using ConversionState = mbstate_t;
#else
struct ConversionState {
    unsigned word[2];
};
#endif

} // namespace vela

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
#if VELA_MULTIBYTE
    return wcrtomb(out, wc, st);
#else
    (void)st;
    if ((unsigned long)wc < 0x80) {
        *out = (char)wc;
        return 1;
    }
    set_errno(EILSEQ);
    return kConversionError;
#endif
}

// decode_multibyte(wc, s, n, st): the first character of s (at most n
// bytes) to *wc: bytes used (0 for NUL), or kConversionError (EILSEQ) /
// (size_t)-2 (incomplete).  With the text layer it is text/multibyte.h's
// (mbrtowc itself); this ASCII form stands in only without it.
#if !VELA_MULTIBYTE
inline size_t decode_multibyte(wchar_t *wc, const char *s, size_t n, ConversionState *st)
{
    (void)n;
    (void)st;
    unsigned char c = (unsigned char)*s;
    if (c < 0x80) {
        *wc = c;
        return c != 0;
    }
    set_errno(EILSEQ);
    return kConversionError;
}
#endif

inline unsigned widen_byte(int c)
{
#if VELA_MULTIBYTE
    return btowc(c);
#else
    return (unsigned)(c & 0xff) < 0x80 ? (unsigned)(c & 0xff) : kWideEof;
#endif
}

} // namespace vela
