// Reading directory streams.
#include "sysiface/dir.h"
#include "threading/descriptor.h"
#include <errno.h>
#include <string.h>

namespace vela {

struct dirent *next_entry(DirStream *d)
{
    if (d->buf_pos >= d->buf_end) {
        long n = sys(__NR_getdents64, d->fd, d->buf, sizeof d->buf);
        // A directory removed while it is read has simply ended.
        if (n <= 0) {
            if (n < 0 && n != -ENOENT)
                finish_syscall(n);
            return nullptr;
        }
        d->buf_pos = 0;
        d->buf_end = (int)n;
    }
    auto *e = (struct dirent *)(d->buf + d->buf_pos);
    d->buf_pos += e->d_reclen;
    d->pos = e->d_off;
    return e;
}

} // namespace vela

using namespace vela;

VELA_EXPORT struct dirent *readdir(DIR *d) { return next_entry(d); }

// The entry is copied as long as the kernel made it, which never exceeds
// struct dirent.  errno tells the end (unchanged) from a failure.
VELA_EXPORT int readdir_r(DIR *__restrict d, struct dirent *__restrict entry,
                          struct dirent **__restrict result)
{
    LockGuard guard(&d->lock);
    int saved = errno;
    errno = 0;
    struct dirent *e = next_entry(d);
    int err = errno;
    if (err) {
        *result = nullptr;
        return err;
    }
    errno = saved;
    if (e) {
        memcpy(entry, e, e->d_reclen);
        *result = entry;
    } else {
        *result = nullptr;
    }
    return 0;
}
