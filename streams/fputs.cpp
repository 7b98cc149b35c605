// String output: fputs and puts.
#include "streams/file.h"

using namespace vela;

namespace {
int fputs_unlocked_internal(const char *s, File *f)
{
    size_t l = __builtin_strlen(s);
    return write_bytes(f, (const unsigned char *)s, l) == l ? 0 : EOF;
}
} // namespace

VELA_EXPORT int fputs(const char *s, FILE *f)
{
    StreamGuard g(f);
    return fputs_unlocked_internal(s, f);
}
VELA_ALIAS(fputs, fputs_unlocked);

// The newline goes through the byte path, which flushes a line-buffered
// standard output.
VELA_EXPORT int puts(const char *s)
{
    File *f = &stdout_file;
    StreamGuard g(f);
    if (fputs_unlocked_internal(s, f) || putc_unlocked_inline('\n', f) == EOF)
        return EOF;
    return 0;
}
