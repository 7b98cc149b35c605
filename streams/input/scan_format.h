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

} // namespace vela
