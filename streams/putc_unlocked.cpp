// Single-byte output without locking.
#include "streams/file.h"

using namespace vela;

// Both call putc_unlocked_inline directly with no StreamGuard, so the caller must keep other
// threads off the stream.
VELA_EXPORT int putc_unlocked(int c, FILE *f) { return putc_unlocked_inline(c, f); }
VELA_ALIAS(putc_unlocked, fputc_unlocked);
VELA_ALIAS(putc_unlocked, _IO_putc_unlocked);

VELA_EXPORT int putchar_unlocked(int c) { return putc_unlocked_inline(c, &stdout_file); }
