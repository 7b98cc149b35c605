// fgetgrent and fgetgrent_r: the next entry of a caller's stream.
#include "accounts/accounts.h"
#include <errno.h>

namespace vela {
namespace {
LineBuffer fgr_line;
MemberArray fgr_members;
group fgr_record;
} // namespace
} // namespace vela

using namespace vela;

VELA_EXPORT struct group *fgetgrent(FILE *f)
{
    StreamGuard g(f);
    return next_group(f, &fgr_line, &fgr_members, &fgr_record) ? &fgr_record : nullptr;
}

// An entry that does not fit is read again by the next call when the
// stream can seek back to it.
VELA_EXPORT int fgetgrent_r(FILE *f, struct group *gr, char *buf, size_t size, struct group **res)
{
    StreamGuard g(f);
    *res = nullptr;
    long long at = tell_unlocked(f);
    LineBuffer line;
    MemberArray mem;
    group tmp;
    int err = 0;
    if (!next_group(f, &line, &mem, &tmp)) {
        err = f->flags & kError ? errno : ENOENT;
    } else if (!copy_group(&tmp, gr, buf, size)) {
        err = ERANGE;
        if (at >= 0)
            seek_unlocked(f, at, SEEK_SET);
    } else {
        *res = gr;
    }
    free_line(&line);
    free_members(&mem);
    if (err)
        errno = err;
    return err;
}
