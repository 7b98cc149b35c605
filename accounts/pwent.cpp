// Sequential reading of /etc/passwd (the file only, never the cache
// daemon): getpwent, setpwent, endpwent and getpwent_r share one stream,
// which stays open until setpwent or endpwent closes it.
#include "accounts/accounts.h"
#include "streams/creation.h"
#include "threading/lock.h"
#include "threading/thread.h"
#include <errno.h>

namespace vela {
namespace {

volatile int pw_lock;
File *pw_file;
LineBuffer pw_line;
passwd pw_record;

void close_pw()
{
    LockGuard g(&pw_lock);
    if (pw_file)
        fclose_internal(pw_file);
    pw_file = nullptr;
}

// The next entry into the static record; null at the end or on an error
// (errno set), the lock held.
passwd *next_pw()
{
    if (!pw_file && !(pw_file = fopen_internal("/etc/passwd", "rbe")))
        return nullptr;
    return next_passwd(pw_file, &pw_line, &pw_record) ? &pw_record : nullptr;
}

} // namespace
} // namespace vela

using namespace vela;

VELA_EXPORT struct passwd *getpwent(void)
{
    CancelOff no_cancel;
    LockGuard g(&pw_lock);
    return next_pw();
}

VELA_EXPORT void setpwent(void) { close_pw(); }
VELA_EXPORT void endpwent(void) { close_pw(); }

// An entry that does not fit is read again by the next call, where the
// stream can seek back to it.
VELA_EXPORT int getpwent_r(struct passwd *pw, char *buf, size_t size, struct passwd **res)
{
    CancelOff no_cancel;
    LockGuard g(&pw_lock);
    *res = nullptr;
    long long at = pw_file ? tell_unlocked(pw_file) : 0;
    passwd *p = next_pw();
    if (!p) {
        // The end of the file reads as ENOENT, as a missing file does.
        return errno = pw_file && !(pw_file->flags & kError) ? ENOENT : errno;
    }
    if (!copy_passwd(p, pw, buf, size)) {
        if (at >= 0)
            seek_unlocked(pw_file, at, SEEK_SET);
        return errno = ERANGE;
    }
    *res = pw;
    return 0;
}
