// The strto* and wcsto* entry points, defined once for both character
// types.
//
// Each family is a list of exported names: the plain function, its _l
// form (the locale does not change number syntax: the radix character is
// always '.' and there is no digit grouping) and the __*_internal form
// other libraries' headers expand to (its extra argument asks for digit
// grouping, which the C locale lacks, and is ignored likewise).  A
// translation unit expands one list for one character type, so a static
// program that converts narrow strings carries none of the wide code.
//
// The conversions themselves are overloads of text_to_integer and
// text_to_float: here over a narrow string (the scanners run over the
// string in place); the wide translation units define the overloads for
// wchar_t (through the byte stream of wide_source.h) before they expand
// their list.
#pragma once

#include "streams/input/scan.h"

struct __locale_struct;

namespace vela __attribute__((visibility("hidden"))) {

using LocaleArgument = struct __locale_struct *;

// Internal to each translation unit, like the wide overloads the wide
// units add: vela::text_to_integer then finds both overloads through the
// unnamed namespace, and the compiler may fit the out-of-line wide ones
// to their only callers.
namespace {

// The integer scanner on the string s, in strtol's partial-match mode:
// *end (when end is not null) is set past the number, or to s when there
// is none.
inline unsigned long long text_to_integer(const char *s, char **end, int base, unsigned long long lim)
{
    size_t n;
    unsigned long long y = scan_integer_string(s, (unsigned)base, lim, &n);
    if (end)
        *end = (char *)s + n;
    return y;
}

// The float scanner likewise, rounding to format (FloatFormat).
inline double text_to_float(const char *s, char **end, int format)
{
    size_t n;
    double y = scan_float_string(s, format, &n);
    if (end)
        *end = (char *)s + n;
    return y;
}

} // namespace

} // namespace vela

// NAME, NAME_l and __NAME_internal returning T, converting Char text with
// the magnitude limit LIM (scan.h).
#define VELA_INTEGER_ENTRY(NAME, T, Char, LIM)                                                        \
    VELA_EXPORT T NAME(const Char *__restrict s, Char **__restrict end, int base)                      \
    {                                                                                                  \
        return (T)vela::text_to_integer(s, end, base, LIM);                                            \
    }                                                                                                  \
    VELA_EXPORT T NAME##_l(const Char *__restrict s, Char **__restrict end, int base, vela::LocaleArgument) \
    {                                                                                                  \
        return (T)vela::text_to_integer(s, end, base, LIM);                                            \
    }                                                                                                  \
    VELA_EXPORT T __##NAME##_internal(const Char *__restrict s, Char **__restrict end, int base, int)  \
    {                                                                                                  \
        return (T)vela::text_to_integer(s, end, base, LIM);                                            \
    }

// strtol ... strtoumax for PREFIX str and Char char, wcstol ... wcstoumax
// for wcs and wchar_t.  intmax_t is long long on this target.
#define VELA_INTEGER_ENTRIES(PREFIX, Char)                                          \
    VELA_INTEGER_ENTRY(PREFIX##tol, long, Char, vela::kLimitS32)                     \
    VELA_INTEGER_ENTRY(PREFIX##toul, unsigned long, Char, vela::kLimitU32)           \
    VELA_INTEGER_ENTRY(PREFIX##toll, long long, Char, vela::kLimitS64)               \
    VELA_INTEGER_ENTRY(PREFIX##toull, unsigned long long, Char, vela::kLimitU64)     \
    VELA_ALIAS(PREFIX##toll, PREFIX##toimax);                                        \
    VELA_ALIAS(PREFIX##toull, PREFIX##toumax);

// NAME, NAME_l and __NAME_internal returning T, rounding to FORMAT.
#define VELA_FLOAT_ENTRY(NAME, T, Char, FORMAT)                                              \
    VELA_EXPORT T NAME(const Char *__restrict s, Char **__restrict end)                       \
    {                                                                                         \
        return (T)vela::text_to_float(s, end, FORMAT);                                        \
    }                                                                                         \
    VELA_EXPORT T NAME##_l(const Char *__restrict s, Char **__restrict end, vela::LocaleArgument) \
    {                                                                                         \
        return (T)vela::text_to_float(s, end, FORMAT);                                        \
    }                                                                                         \
    VELA_EXPORT T __##NAME##_internal(const Char *__restrict s, Char **__restrict end, int)  \
    {                                                                                         \
        return (T)vela::text_to_float(s, end, FORMAT);                                        \
    }

// strtof, strtod, strtold (or the wcs forms).  long double has the format
// of double on this target.
#define VELA_FLOAT_ENTRIES(PREFIX, Char)                                  \
    VELA_FLOAT_ENTRY(PREFIX##tof, float, Char, vela::kFloatFormat)         \
    VELA_FLOAT_ENTRY(PREFIX##tod, double, Char, vela::kDoubleFormat)       \
    VELA_FLOAT_ENTRY(PREFIX##told, long double, Char, vela::kLongDoubleFormat)
