// ungetc: pushback into the read buffer, which may reach back into the
// unget reserve in front of it.
#include "streams/file.h"

namespace vela {

int ungetc_unlocked(int c, File *f)
{
    if (c == EOF)
        return EOF;
    if (!f->rpos)
        to_read(f);
    if (!f->rpos || f->rpos <= f->buf - kUngetReserve)
        return EOF;
    *--f->rpos = (unsigned char)c;
    f->flags &= ~kEof;
    return (unsigned char)c;
}

} // namespace vela

using namespace vela;

VELA_EXPORT int ungetc(int c, FILE *f)
{
    if (c == EOF)
        return EOF;
    StreamGuard g(f);
    return ungetc_unlocked(c, f);
}
