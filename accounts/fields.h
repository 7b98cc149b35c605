// Field splitting shared by the passwd, group and shadow line parsers.
#pragma once

#include "runtime/base.h"

namespace vela __attribute__((visibility("hidden"))) {

// Ends the field that starts at s at its ":" and returns the next field,
// or null when the line ends first.
inline char *cut_field(char *s)
{
    for (; *s; s++)
        if (*s == ':') {
            *s = 0;
            return s + 1;
        }
    return nullptr;
}

// The name field runs to the first ":" after its first character, so it
// is never empty.
inline char *cut_name(char *s) { return *s ? cut_field(s + 1) : nullptr; }

// A numeric id: one or more decimal digits (no sign, no space) that fit
// in 32 bits, followed by ":".  Returns the next field, or null.  An empty
// field is refused rather than read as 0, which would make a damaged line
// an entry for root.
inline char *cut_id(char *s, unsigned *id)
{
    unsigned v = 0;
    char *p = s;
    for (; *p >= '0' && *p <= '9'; p++)
        if (__builtin_mul_overflow(v, 10u, &v) || __builtin_add_overflow(v, (unsigned)(*p - '0'), &v))
            return nullptr;
    if (p == s || *p != ':')
        return nullptr;
    *id = v;
    return p + 1;
}

// The id that follows the name and password fields of a passwd or group
// line (the uid or gid), without cutting the line: false when the line
// has none.  A search by id parses only the line this finds.
inline bool peek_id(const char *s, unsigned *id)
{
    if (!*s++)
        return false;
    for (int field = 0; field < 2; s++) {
        if (!*s)
            return false;
        field += *s == ':';
    }
    unsigned v = 0;
    const char *p = s;
    for (; *p >= '0' && *p <= '9'; p++)
        if (__builtin_mul_overflow(v, 10u, &v) || __builtin_add_overflow(v, (unsigned)(*p - '0'), &v))
            return false;
    if (p == s || *p != ':')
        return false;
    *id = v;
    return true;
}

// Appends s to the buffer at *p (with room up to end) and returns the
// copy, or null when it does not fit.
inline char *place_string(char **p, char *end, const char *s)
{
    size_t n = __builtin_strlen(s) + 1;
    if ((size_t)(end - *p) < n)
        return nullptr;
    char *d = *p;
    __builtin_memcpy(d, s, n);
    *p += n;
    return d;
}

} // namespace vela
