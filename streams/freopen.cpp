// freopen: a new file or a new mode for an existing stream.  The stream
// keeps its record, buffer, line buffering and place in the list; a path
// is opened and duplicated onto the stream's own descriptor, so
// freopen(path, mode, stdout) keeps descriptor 1.
#include "streams/creation.h"
#include "runtime/kernel/files.h"
#include "runtime/syscall.h"
#include <errno.h>

using namespace vela;

VELA_EXPORT FILE *freopen(const char *path, const char *mode, FILE *f)
{
    int flags = valid_mode(mode) ? mode_open_flags(mode) : -1;
    int took = f->lock >= 0 ? lock_stream(f) : 0;
    flush_unlocked(f);
    if (flags < 0) {
        set_errno(EINVAL);
        goto fail;
    }
    if (!path) {
        if (mode_has(mode, 'e'))
            sys(__NR_fcntl64, f->fd, F_SETFD, FD_CLOEXEC);
        long r = sys(__NR_fcntl64, f->fd, F_SETFL, flags & ~(O_CREAT | O_EXCL | O_CLOEXEC));
        if (r < 0) {
            set_errno((int)-r);
            goto fail;
        }
    } else {
        File *n = fopen_internal(path, mode);
        if (!n)
            goto fail;
        if (n->fd == f->fd) {
            n->fd = -1;
        } else {
            long r;
            while ((r = sys(__NR_dup3, n->fd, f->fd, flags & O_CLOEXEC)) == -EBUSY) {
            }
            if (r < 0) {
                set_errno((int)-r);
                fclose_internal(n);
                goto fail;
            }
        }
        f->flags = (f->flags & kPermanent) | n->flags;
        f->read = n->read;
        f->write = n->write;
        f->seek = n->seek;
        f->close = n->close;
        // The temporary stream's descriptor is now a duplicate; closing it
        // leaves f's.  One with fd -1 closes nothing.
        if (n->fd < 0)
            n->close = [](File *) { return 0; };
        fclose_internal(n);
    }
    f->mode = 0;
    f->locale = nullptr;
    if (took)
        unlock_stream(f);
    return f;

fail:
    if (took)
        unlock_stream(f);
    fclose_internal(f);
    return nullptr;
}
VELA_ALIAS(freopen, freopen64);
