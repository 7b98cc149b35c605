// Single-byte input.
#include "streams/byte_lock.h"

using namespace vela;

// Single-byte reads go through byte_op, which receives the unlocked read as a callable; getchar
// fixes the stream.
VELA_EXPORT int getc(FILE *f)
{
    return byte_op(f, [f] { return getc_unlocked_inline(f); });
}
VELA_ALIAS(getc, fgetc);
VELA_ALIAS(getc, _IO_getc);

VELA_EXPORT int getchar()
{
    File *f = &stdin_file;
    return byte_op(f, [f] { return getc_unlocked_inline(f); });
}
