// The two character sources of the scanners.  Stream: through the scan
// limit and count of the stream (scanf, the wide string functions).
// String: a plain pointer over a NUL-terminated string (strtol, strtod):
// the NUL ends every number by itself, so there is nothing to refill, no
// limit to check, and a static program that only converts strings does not
// carry the stream layer.  "Nothing consumed" (the end pointer goes back
// to the start) is the stream's limit 0 or the string cursor's flag.
#pragma once

#include "streams/input/scan.h"

namespace vela __attribute__((visibility("hidden"))) {

struct StreamCursor {
    File *f;
    int get() { return scan_get(f); }
    void unget() { scan_unget(f); }
    void consume_nothing() { scan_limit(f, 0); }
};

struct StringCursor {
    const unsigned char *start, *p;
    bool nothing;
    explicit StringCursor(const char *s) : start((const unsigned char *)s), p(start), nothing(false) {}
    int get() { return *p++; }
    void unget() { p--; }
    void consume_nothing() { nothing = true; }
    size_t consumed() const { return nothing ? 0 : (size_t)(p - start); }
};

} // namespace vela
