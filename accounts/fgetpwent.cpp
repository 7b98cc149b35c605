// fgetpwent and fgetpwent_r: the next entry of a caller's stream.
#include "accounts/accounts.h"
#include <errno.h>

namespace vela {
namespace {
LineBuffer fpw_line;
passwd fpw_record;
} // namespace
} // namespace vela

using namespace vela;

VELA_EXPORT struct passwd *fgetpwent(FILE *f)
{
    StreamGuard g(f);
    return next_passwd(f, &fpw_line, &fpw_record) ? &fpw_record : nullptr;
}

// An entry that does not fit is read again by the next call when the
// stream can seek back to it.
VELA_EXPORT int fgetpwent_r(FILE *f, struct passwd *pw, char *buf, size_t size, struct passwd **res)
{
    StreamGuard g(f);
    *res = nullptr;
    long long at = tell_unlocked(f);
    LineBuffer line;
    passwd tmp;
    int err = 0;
    if (!next_passwd(f, &line, &tmp)) {
        err = f->flags & kError ? errno : ENOENT;
    } else if (!copy_passwd(&tmp, pw, buf, size)) {
        err = ERANGE;
        if (at >= 0)
            seek_unlocked(f, at, SEEK_SET);
    } else {
        *res = pw;
    }
    free_line(&line);
    if (err)
        errno = err;
    return err;
}
