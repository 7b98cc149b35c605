// Single-byte output.
#include "streams/byte_lock.h"

using namespace vela;

// Both functions hand byte_op a lambda around putc_unlocked_inline; putchar differs only in naming
// stdout_file itself.
VELA_EXPORT int putc(int c, FILE *f)
{
    return byte_op(f, [c, f] { return putc_unlocked_inline(c, f); });
}
VELA_ALIAS(putc, fputc);
VELA_ALIAS(putc, _IO_putc);

VELA_EXPORT int putchar(int c)
{
    File *f = &stdout_file;
    return byte_op(f, [c, f] { return putc_unlocked_inline(c, f); });
}
