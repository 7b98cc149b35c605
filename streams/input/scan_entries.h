// The scanf families' entry points, defined once for both character
// types: each list is expanded in one small unit per family and character
// type, and every name also answers to the __isoc99_ name other libraries'
// headers redirect it to.
#pragma once

#include "streams/input/scan_format.h"

namespace vela __attribute__((visibility("hidden"))) {

// The format as the engine reads it: the narrow engine reads unsigned
// bytes.
inline const unsigned char *format_units(const char *fmt) { return (const unsigned char *)fmt; }
// Wide formats are already in the engine's unit, so the pointer passes through unchanged. The
// entry macros call format_units for either Char, and the overload picked here fixes the type
// scan_format_locked deduces, and so which ScanSource the directive loop runs on. The narrow
// overload's cast matters because the loop compares the input character with (int)*p: where plain
// char is signed, a format byte 0xFF would become -1, the value get() returns at the end of input,
// and would count as matched there; as unsigned char it is 255.
inline const wchar_t *format_units(const wchar_t *fmt) { return fmt; }

} // namespace vela

// vfNAME, fNAME, vNAME and NAME (scanf or wscanf) over Char formats.
#define VELA_STREAM_SCANF_ENTRIES(NAME, Char)                                              \
    VELA_EXPORT int vf##NAME(FILE *__restrict f, const Char *__restrict fmt, va_list ap)   \
    {                                                                                      \
        return vela::scan_format_locked(f, vela::format_units(fmt), ap);                   \
    }                                                                                      \
    VELA_ALIAS(vf##NAME, __isoc99_vf##NAME);                                               \
    VELA_EXPORT int f##NAME(FILE *__restrict f, const Char *__restrict fmt, ...)           \
    {                                                                                      \
        va_list ap;                                                                        \
        va_start(ap, fmt);                                                                 \
        int r = vela::scan_format_locked(f, vela::format_units(fmt), ap);                  \
        va_end(ap);                                                                        \
        return r;                                                                          \
    }                                                                                      \
    VELA_ALIAS(f##NAME, __isoc99_f##NAME);                                                 \
    VELA_EXPORT int v##NAME(const Char *__restrict fmt, va_list ap)                        \
    {                                                                                      \
        return vela::scan_format_locked(&vela::stdin_file, vela::format_units(fmt), ap);   \
    }                                                                                      \
    VELA_ALIAS(v##NAME, __isoc99_v##NAME);                                                 \
    VELA_EXPORT int NAME(const Char *__restrict fmt, ...)                                  \
    {                                                                                      \
        va_list ap;                                                                        \
        va_start(ap, fmt);                                                                 \
        int r = vela::scan_format_locked(&vela::stdin_file, vela::format_units(fmt), ap);  \
        va_end(ap);                                                                        \
        return r;                                                                          \
    }                                                                                      \
    VELA_ALIAS(NAME, __isoc99_##NAME);

// vNAME and NAME (sscanf or swscanf): IMPL(s, fmt, ap) scans the string s.
#define VELA_STRING_SCANF_ENTRIES(NAME, Char, IMPL)                                                  \
    VELA_EXPORT int v##NAME(const Char *__restrict s, const Char *__restrict fmt, va_list ap)        \
    {                                                                                                \
        return IMPL(s, fmt, ap);                                                                     \
    }                                                                                                \
    VELA_ALIAS(v##NAME, __isoc99_v##NAME);                                                           \
    VELA_EXPORT int NAME(const Char *__restrict s, const Char *__restrict fmt, ...)                  \
    {                                                                                                \
        va_list ap;                                                                                  \
        va_start(ap, fmt);                                                                           \
        int r = IMPL(s, fmt, ap);                                                                    \
        va_end(ap);                                                                                  \
        return r;                                                                                    \
    }                                                                                                \
    VELA_ALIAS(NAME, __isoc99_##NAME);
