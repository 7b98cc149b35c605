// The scanf engines: the narrow one behind scanf, fscanf, sscanf and the
// v forms, the wide one behind wscanf, fwscanf and swscanf.  Both run with
// the caller holding the stream's lock.
#pragma once

#include <stdarg.h>
#include "streams/file.h"

namespace vela __attribute__((visibility("hidden"))) {

// Returns the number of assignments made, or -1 for an input failure
// (also a format or allocation failure) before the first one.
int scan_format(File *f, const unsigned char *fmt, va_list ap);
int scan_format_wide(File *f, const wchar_t *fmt, va_list ap);

// The same with the lock taken here (vfscanf, vfwscanf).
int scan_format_locked(File *f, const unsigned char *fmt, va_list ap);
int scan_format_wide_locked(File *f, const wchar_t *fmt, va_list ap);

// Sets up f to read the string s in place (sscanf, vsscanf).
void make_sscanf_stream(File *f, const char *s);

// ---- Pieces both engines share ---------------------------------------------

// Length modifiers.
enum ScanSize : int {
    kSizeChar = -2,
    kSizeShort = -1,
    kSizeInt = 0,
    kSizeLong = 1,
    kSizeLongDouble = 2,
    kSizeLongLong = 3,
};

// Stores an integer conversion's result by size (nothing for "L").
inline void store_int(void *dest, int size, unsigned long long v)
{
    if (!dest)
        return;
    switch (size) {
    case kSizeChar: *(char *)dest = (char)v; break;
    case kSizeShort: *(short *)dest = (short)v; break;
    case kSizeInt: *(int *)dest = (int)v; break;
    case kSizeLong: *(long *)dest = (long)v; break;
    case kSizeLongLong: *(long long *)dest = (long long)v; break;
    }
}

// The pointer argument at position n (from 1) of the original list.
inline void *positional_arg(va_list start, unsigned n)
{
    va_list ap;
    va_copy(ap, start);
    for (unsigned i = 1; i < n; i++)
        (void)va_arg(ap, void *);
    void *p = va_arg(ap, void *);
    va_end(ap);
    return p;
}

// Reads the length modifier at p, leaving p on the conversion character;
// false for a character that is neither.
template <class C> inline bool parse_size(const C *&p, int &size)
{
    size = kSizeInt;
    switch (*p++) {
    case 'h': size = *p == 'h' ? (p++, kSizeChar) : kSizeShort; return true;
    case 'l': size = *p == 'l' ? (p++, kSizeLongLong) : kSizeLong; return true;
    case 'j': case 'q': size = kSizeLongLong; return true;
    case 'z': case 't': size = kSizeLong; return true;
    case 'L': size = kSizeLongDouble; return true;
    case 'd': case 'i': case 'o': case 'u': case 'x': case 'X':
    case 'a': case 'e': case 'f': case 'g': case 'A': case 'E': case 'F': case 'G':
    case 's': case 'c': case '[': case 'S': case 'C': case 'p': case 'n':
        p--;
        return true;
    default:
        return false;
    }
}

} // namespace vela
