// The printf format engine, shared by the narrow and the wide family.
//
// A call runs in two passes over the format:
//   scan  validates every directive and, when the format uses positions
//         ("%2$d"), records the category of every position and fetches
//         all arguments in position order.  An invalid format therefore
//         fails (EINVAL) before a single character is written;
//   emit  converts and writes, taking arguments from the list in order or
//         from the positional table.
// Everything is a template over the character type: the wide engine is
// the same code over wchar_t, widening the ASCII text it makes itself
// (digits, prefixes, exponents) and decoding %s arguments.
#pragma once

#include "runtime/base.h"
#include "streams/output/sink.h"
#include <stdarg.h>

namespace vela __attribute__((visibility("hidden"))) {

// Positions are one digit: "%1$" to "%9$".
constexpr int kMaxPosition = 9;

// What a directive fetches from the argument list (after the length
// modifiers).  On this target long, size_t and pointers are 32 bits and
// long double is double.
enum Category : uint8_t {
    kCatInvalid,
    kCatPointer,
    kCatInt,
    kCatUInt,
    kCatULongLong,
    kCatLong,
    kCatULong,
    kCatShort,
    kCatUShort,
    kCatSChar,
    kCatUChar,
    kCatLongLong,
    kCatSize,
    kCatIntMax,
    kCatUIntMax,
    kCatPtrdiff,
    kCatUIntPtr,
    kCatDouble,
    kCatLongDouble,
    kCatNone,  // %m
};

// An argument as fetched: 32-bit categories in the low word of i.
union ArgValue {
    uint64_t i;
    double f;
};

// The argument list, wrapped so that helpers can consume from it.
struct ArgList {
    va_list ap;
};

// Width and precision sources.
constexpr int8_t kFromNextArg = -1;

// A parsed conversion specification.
struct Directive {
    unsigned flags;
    int width;              // literal width (0 when none)
    int precision;          // literal precision, -1 when none
    bool precision_overflow;
    int8_t width_arg;       // 0: literal, kFromNextArg, or a position
    int8_t precision_arg;
    int8_t position;        // 0 or 1..9
    uint8_t state;          // length-modifier state (what %n stores)
    uint8_t cat;
    char conv;              // 'lc' and 'ls' become 'C' and 'S'
    bool plain;             // no flags, width, precision or modifier
};

// The first directives as the first pass parsed them, so that the second
// does not parse them again.
constexpr int kRememberedDirectives = 8;

// What the first pass hands to the second: the categories and values of
// positional arguments (index 1 to 9) and the first directives parsed.
struct Positional {
    uint8_t cat[kMaxPosition + 1];
    ArgValue val[kMaxPosition + 1];
    int remembered;
    Directive directive[kRememberedDirectives];
    uint32_t after[kRememberedDirectives];  // offset in the format past each
};

// The first pass: 0 for a format without positions, 1 when the positional
// table is filled, -1 with errno EINVAL or EOVERFLOW.
template <class Char> int format_scan(const Char *fmt, ArgList &args, Positional &pos);

// The second pass: the count of characters produced, or -1 (errno set;
// sink failure leaves errno as the sink set it).  `saved_errno` is the
// value %m describes.
template <class Char>
int format_emit(Sink<Char> &out, const Char *fmt, ArgList &args, const Positional &pos,
                bool positional, int saved_errno);

// Both passes for a destination that needs no locking.
template <class Char> int format_all(Sink<Char> &out, const Char *fmt, va_list ap);

} // namespace vela
