// Single-byte input without locking.
#include "streams/file.h"

using namespace vela;

// Reads a byte without taking the stream's lock, so threads sharing it must hold that lock.
VELA_EXPORT int getc_unlocked(FILE *f) { return getc_unlocked_inline(f); }
VELA_ALIAS(getc_unlocked, fgetc_unlocked);
VELA_ALIAS(getc_unlocked, _IO_getc_unlocked);

VELA_EXPORT int getchar_unlocked() { return getc_unlocked_inline(&stdin_file); }
