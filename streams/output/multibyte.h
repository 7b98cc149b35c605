// The multibyte conversions the format engines and the wide streams need
// (%lc and %ls in the narrow engines, %c and %s in the wide ones, the wide
// character I/O).
//
// They belong to the text layer and are called by their public names,
// declared in <wchar.h>.
#pragma once

#include "runtime/base.h"
#include <limits.h>
#include "text/multibyte.h"  // decode_multibyte
#include <wchar.h>

namespace vela __attribute__((visibility("hidden"))) {

using ConversionState = mbstate_t;

constexpr size_t kConversionError = (size_t)-1;
// WEOF as the unsigned value the wide functions return.
constexpr unsigned kWideEof = WEOF;
// Longest multibyte character the conversions produce or accept.
constexpr int kMaxMultibyte = MB_LEN_MAX;

// One wide character to bytes: the byte count, or kConversionError with
// errno EILSEQ.
inline size_t encode_wide(char *out, wchar_t wc, ConversionState *st)
{
    return wcrtomb(out, wc, st);
}

// decode_multibyte(wc, s, n, st) is text/multibyte.h's: the first character
// of s (at most n bytes) to *wc: bytes used (0 for NUL), or
// kConversionError (EILSEQ) / (size_t)-2 (incomplete).
inline unsigned widen_byte(int c)
{
    return btowc(c);
}

} // namespace vela
