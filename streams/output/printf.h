// Formatted output for the rest of the library: the exported functions
// are thin wrappers of these, and other parts of the library call these
// rather than the interposable public names.
#pragma once

#include "runtime/base.h"
#include "streams/file.h"
#include <stdarg.h>

namespace vela __attribute__((visibility("hidden"))) {

// vfprintf: the byte count, or -1 (invalid format, overflow, write error).
int stream_printf(File *f, const char *fmt, va_list ap);
// vsnprintf: the length of the whole output; at most n - 1 bytes and a
// terminating NUL (when n > 0) reach s.
int string_printf(char *s, size_t n, const char *fmt, va_list ap);
// vdprintf.
int descriptor_printf(int fd, const char *fmt, va_list ap);
// vfwprintf and vswprintf.
int stream_wprintf(File *f, const wchar_t *fmt, va_list ap);
int wide_string_printf(wchar_t *s, size_t n, const wchar_t *fmt, va_list ap);

} // namespace vela
