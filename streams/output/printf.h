// Formatted output for the rest of the library: the exported functions
// are thin wrappers of these, and other parts of the library call these
// rather than the interposable public names.
#pragma once

#include "runtime/base.h"
#include "streams/file.h"
#include <stdarg.h>

namespace vela __attribute__((visibility("hidden"))) {

// vfprintf and vfwprintf: the character count, or -1 (invalid format,
// overflow, write error).
// Defined in stream_format.h, instantiated beside each family's sink.  The
// attribute is spelt out because gcc does not give a reference to an
// instantiation made elsewhere the namespace's visibility.
template <class Char> [[gnu::visibility("hidden")]] int stream_format(File *f, const Char *fmt, va_list ap);
extern template int stream_format<char>(File *, const char *, va_list);
extern template int stream_format<wchar_t>(File *, const wchar_t *, va_list);
inline int stream_printf(File *f, const char *fmt, va_list ap) { return stream_format(f, fmt, ap); }
// vsnprintf: the length of the whole output; at most n - 1 bytes and a
// terminating NUL (when n > 0) reach s.
int string_printf(char *s, size_t n, const char *fmt, va_list ap);
// vdprintf.
int descriptor_printf(int fd, const char *fmt, va_list ap);
// vswprintf.
int wide_string_printf(wchar_t *s, size_t n, const wchar_t *fmt, va_list ap);

} // namespace vela
