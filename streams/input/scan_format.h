// The scanf engines: the narrow one behind scanf, fscanf, sscanf and the
// v forms, the wide one behind wscanf, fwscanf and swscanf.  Both run with
// the caller holding the stream's lock.
#pragma once

#include <stdarg.h>
#include "streams/file.h"

namespace vela __attribute__((visibility("hidden"))) {

// Returns the number of assignments made, or -1 for an input failure
// (also a format or allocation failure) before the first one.  Char is
// unsigned char for the narrow engine, wchar_t for the wide one; each is
// instantiated in its own unit (scan_directives.h).  The attribute is
// spelt out because gcc does not give a reference to an instantiation made
// elsewhere the namespace's visibility, and would call it through the PLT.
template <class Char> [[gnu::visibility("hidden")]] int scan_format(File *f, const Char *fmt, va_list ap);
extern template int scan_format<unsigned char>(File *, const unsigned char *, va_list);
extern template int scan_format<wchar_t>(File *, const wchar_t *, va_list);

// The same with the lock taken here (vfscanf, vfwscanf).
template <class Char> [[gnu::visibility("hidden")]] int scan_format_locked(File *f, const Char *fmt, va_list ap);
extern template int scan_format_locked<unsigned char>(File *, const unsigned char *, va_list);
extern template int scan_format_locked<wchar_t>(File *, const wchar_t *, va_list);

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

// What follows the '%' of a conversion, up to and including its letter.
struct ConversionSpec {
    long long width;  // 0: none
    bool allocate;    // 'm'
    int size;         // ScanSize
    int conv;         // the conversion letter; 'C' and 'S' become 'c' and 's' with kSizeLong
};

// The assignment target right after the '%': kNoAssignment for '*', the
// position n for "n$", kNextArgument otherwise; kBadTarget for "0$".
constexpr long kNextArgument = 0;
constexpr long kNoAssignment = -1;
constexpr long kBadTarget = -2;

template <class C> inline long parse_target(const C *&p)
{
    if (*p == '*') {
        p++;
        return kNoAssignment;
    }
    const C *q = p;
    long n = 0;
    while ((unsigned long)*q - '0' < 10 && n < 10000)
        n = 10 * n + (long)(*q++ - '0');
    if (*q != '$' || q == p)
        return kNextArgument;
    p = q + 1;
    return n ? n : kBadTarget;
}

// Width, 'm', length modifier and conversion letter; false for a
// character that is no conversion.
template <class C> inline bool parse_spec(const C *&p, ConversionSpec &directive)
{
    directive.width = 0;
    for (; (unsigned long)*p - '0' < 10; p++)
        directive.width = directive.width < 0x7fffffff ? 10 * directive.width + (long long)(*p - '0') : directive.width;
    directive.allocate = *p == 'm';
    if (directive.allocate)
        p++;
    directive.size = kSizeInt;
    switch (*p++) {
    case 'h': directive.size = *p == 'h' ? (p++, kSizeChar) : kSizeShort; break;
    case 'l': directive.size = *p == 'l' ? (p++, kSizeLongLong) : kSizeLong; break;
    case 'j': case 'q': directive.size = kSizeLongLong; break;
    case 'z': case 't': directive.size = kSizeLong; break;
    case 'L': directive.size = kSizeLongDouble; break;
    case 'd': case 'i': case 'o': case 'u': case 'x': case 'X':
    case 'a': case 'e': case 'f': case 'g': case 'A': case 'E': case 'F': case 'G':
    case 's': case 'c': case '[': case 'S': case 'C': case 'p': case 'n':
        p--;
        break;
    default:
        return false;
    }
    directive.conv = (int)*p;
    switch (directive.conv) {
    case 'C': case 'S':
        directive.conv |= 32;
        directive.size = kSizeLong;
        break;
    case 'd': case 'i': case 'o': case 'u': case 'x': case 'X':
    case 'a': case 'e': case 'f': case 'g': case 'A': case 'E': case 'F': case 'G':
    case 's': case 'c': case '[': case 'p': case 'n':
        break;
    default:
        return false;  // a length modifier followed by no conversion
    }
    return true;
}

} // namespace vela
