// fseek and its relatives.  Offsets are 64 bits throughout.
#include "streams/file.h"
#include <errno.h>
#include "runtime/syscall.h"

namespace vela {

// Settles buffered data before moving the descriptor: unread input is subtracted from a relative
// offset, then pending output is written. With 100 bytes buffered and 30 consumed, SEEK_CUR by 5
// becomes 5 - 70 = -65.
int seek_unlocked(File *f, long long off, int whence)
{
    if (whence != SEEK_SET && whence != SEEK_CUR && whence != SEEK_END)
        return (int)set_errno(EINVAL);
    // The underlying position is ahead of the program by the unread bytes.
    if (whence == SEEK_CUR && f->rend)
        off -= f->rend - f->rpos;
    if (f->wpos != f->wbase) {
        f->write(f, nullptr, 0);
        // The flush reports failure by leaving wpos null, not through a return value checked here.
        if (!f->wpos)
            return -1;
    }
    f->wpos = f->wbase = f->wend = nullptr;
    if (f->seek(f, off, whence) < 0)
        return -1;
    // Dropped only after the seek succeeds, so a failed one leaves buffered input readable.
    f->rpos = f->rend = nullptr;
    f->flags &= ~kEof;
    return 0;
}

} // namespace vela

using namespace vela;

VELA_EXPORT int fseeko(FILE *f, long long off, int whence)
{
    StreamGuard g(f);
    return seek_unlocked(f, off, whence);
}
VELA_ALIAS(fseeko, fseeko64);

VELA_EXPORT int fseek(FILE *f, long off, int whence)
{
    StreamGuard g(f);
    return seek_unlocked(f, off, whence);
}

VELA_EXPORT int fsetpos(FILE *f, const fpos_t *pos)
{
    StreamGuard g(f);
    return seek_unlocked(f, pos->__lldata, SEEK_SET);
}
VELA_ALIAS(fsetpos, fsetpos64);

VELA_EXPORT void rewind(FILE *f)
{
    StreamGuard g(f);
    seek_unlocked(f, 0, SEEK_SET);
    // The seek itself clears only kEof.
    f->flags &= ~kError;
}
