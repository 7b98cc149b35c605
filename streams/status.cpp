// The end-of-file and error flags and the descriptor of a stream.
#include "streams/file.h"
#include "runtime/syscall.h"
#include <errno.h>

using namespace vela;

// Tests or clears bits of the flags word under a StreamGuard, with !! reducing a masked bit to 0
// or 1. The _unlocked names are aliases of the same functions, so they take the guard too.
VELA_EXPORT void clearerr(FILE *f)
{
    StreamGuard g(f);
    f->flags &= ~(kEof | kError);
}
VELA_ALIAS(clearerr, clearerr_unlocked);

VELA_EXPORT int feof(FILE *f)
{
    StreamGuard g(f);
    return !!(f->flags & kEof);
}
VELA_ALIAS(feof, feof_unlocked);
VELA_ALIAS(feof, _IO_feof_unlocked);

VELA_EXPORT int ferror(FILE *f)
{
    StreamGuard g(f);
    return !!(f->flags & kError);
}
VELA_ALIAS(ferror, ferror_unlocked);
VELA_ALIAS(ferror, _IO_ferror_unlocked);

VELA_EXPORT int fileno(FILE *f)
{
    StreamGuard g(f);
    if (f->fd < 0)
        return (int)set_errno(EBADF);
    return f->fd;
}
VELA_ALIAS(fileno, fileno_unlocked);
