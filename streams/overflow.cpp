// __overflow and __uflow: the slow paths of single-byte output and input.
#include "streams/file.h"

namespace vela {

// Called with a full (or not yet set up) write buffer, or for the
// line-buffering character: stores c when there is room and it does not
// end a line, else writes the pending bytes together with c.
int put_overflow(File *f, int ch)
{
    unsigned char c = (unsigned char)ch;
    if (!f->wend && to_write(f))
        return EOF;
    if (f->wpos != f->wend && (int)c != f->lbf)
        return *f->wpos++ = c;
    return f->write(f, &c, 1) == 1 ? c : EOF;
}

int uflow(File *f)
{
    unsigned char c;
    if (!to_read(f) && f->read(f, &c, 1) == 1)
        return c;
    return EOF;
}

} // namespace vela

VELA_EXPORT int __overflow(FILE *f, int c) { return vela::put_overflow(f, c); }
VELA_EXPORT int __uflow(FILE *f) { return vela::uflow(f); }
