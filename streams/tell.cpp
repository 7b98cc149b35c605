// ftell and its relatives.
#include "streams/file.h"
#include "runtime/syscall.h"
#include <errno.h>
#include <limits.h>

namespace vela {

long long tell_unlocked(File *f)
{
    // In append mode pending output will land at the end of the file,
    // wherever the descriptor's offset is now.
    int whence = (f->flags & kAppend) && f->wpos != f->wbase ? SEEK_END : SEEK_CUR;
    long long pos = f->seek(f, 0, whence);
    if (pos < 0)
        return pos;
    if (f->rend)
        pos += f->rpos - f->rend;
    else if (f->wbase)
        pos += f->wpos - f->wbase;
    return pos;
}

} // namespace vela

using namespace vela;

VELA_EXPORT long long ftello(FILE *f)
{
    StreamGuard g(f);
    return tell_unlocked(f);
}
VELA_ALIAS(ftello, ftello64);

VELA_EXPORT long ftell(FILE *f)
{
    long long pos;
    {
        StreamGuard g(f);
        pos = tell_unlocked(f);
    }
    if (pos > LONG_MAX)
        return set_errno(EOVERFLOW);
    return (long)pos;
}

VELA_EXPORT int fgetpos(FILE *f, fpos_t *pos)
{
    long long off;
    {
        StreamGuard g(f);
        off = tell_unlocked(f);
    }
    if (off < 0)
        return -1;
    pos->__lldata = off;
    return 0;
}
VELA_ALIAS(fgetpos, fgetpos64);
