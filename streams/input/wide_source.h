// The stream the wcsto* functions scan through: the number scanners read
// bytes, so the wide string is handed to them as bytes, 60 characters at a
// time, with every character of 128 or above (which no number contains)
// replaced by '@'.  Consumption counts are then counts of wide characters.
#pragma once

#include "streams/input/scan.h"
#include "streams/input/wide_deps.h"

namespace vela __attribute__((visibility("hidden"))) {

struct WideSource {
    File f;
    unsigned char area[64];  // 4 bytes of unget reserve, 60 of buffer
};

// Skips leading wide white space (iswspace), then sets up ws on the rest;
// returns the first character after the skipped space.
const wchar_t *make_wide_source(WideSource *ws, const wchar_t *s);

// Runs scan(File *) in strto*'s partial-match mode over the wide string s
// and sets *end (when end is not null) past what it took, or to s when it
// took nothing.
template <class Scan> inline auto scan_wide_string(const wchar_t *s, wchar_t **end, Scan scan)
{
    WideSource ws;
    const wchar_t *t = make_wide_source(&ws, s);
    auto y = scan(&ws.f);
    if (end) {
        long long n = scan_consumed(&ws.f);
        *end = (wchar_t *)(n ? t + n : s);
    }
    return y;
}

} // namespace vela
