// Sequential reading of /etc/group (the file only, never the cache
// daemon): getgrent, setgrent, endgrent and getgrent_r share one stream,
// which stays open until setgrent or endgrent closes it.
#include "accounts/accounts.h"
#include "streams/creation.h"
#include "threading/lock.h"
#include "threading/thread.h"
#include <errno.h>

namespace vela {
namespace {

volatile int gr_lock;
File *gr_file;
LineBuffer gr_line;
MemberArray gr_members;
group gr_record;

void close_gr()
{
    LockGuard g(&gr_lock);
    if (gr_file)
        fclose_internal(gr_file);
    gr_file = nullptr;
}

// The next entry into the static record; null at the end or on an error
// (errno set), the lock held.
group *next_gr()
{
    if (!gr_file && !(gr_file = fopen_internal("/etc/group", "rbe")))
        return nullptr;
    return next_group(gr_file, &gr_line, &gr_members, &gr_record) ? &gr_record : nullptr;
}

} // namespace
} // namespace vela

using namespace vela;

VELA_EXPORT struct group *getgrent(void)
{
    CancelOff no_cancel;
    LockGuard g(&gr_lock);
    return next_gr();
}

VELA_EXPORT void setgrent(void) { close_gr(); }
VELA_EXPORT void endgrent(void) { close_gr(); }

// An entry that does not fit is read again by the next call, where the
// stream can seek back to it.
VELA_EXPORT int getgrent_r(struct group *gr, char *buf, size_t size, struct group **res)
{
    CancelOff no_cancel;
    LockGuard g(&gr_lock);
    *res = nullptr;
    long long at = gr_file ? tell_unlocked(gr_file) : 0;
    group *p = next_gr();
    if (!p) {
        // The end of the file reads as ENOENT, as a missing file does.
        return errno = gr_file && !(gr_file->flags & kError) ? ENOENT : errno;
    }
    if (!copy_group(p, gr, buf, size)) {
        if (at >= 0)
            seek_unlocked(gr_file, at, SEEK_SET);
        return errno = ERANGE;
    }
    *res = gr;
    return 0;
}
