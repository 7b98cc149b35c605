// File-system notification: inotify and fanotify.
#include "runtime/syscall.h"
#include <errno.h>
#include <sys/fanotify.h>
#include <sys/inotify.h>

using namespace vela;

VELA_EXPORT int inotify_init1(int flags) { return (int)finish_syscall(sys(__NR_inotify_init1, flags)); }

VELA_EXPORT int inotify_init()
{
    // With flags 0 the newer call does the same as the old one. Only ENOSYS leads to the old call,
    // so an error such as EMFILE is reported at once.
    long r = sys(__NR_inotify_init1, 0);
    if (r == -ENOSYS)
        r = sys(__NR_inotify_init);
    return (int)finish_syscall(r);
}

VELA_EXPORT int inotify_add_watch(int fd, const char *path, uint32_t mask)
{
    return (int)finish_syscall(sys(__NR_inotify_add_watch, fd, path, mask));
}

VELA_EXPORT int inotify_rm_watch(int fd, int wd) { return (int)finish_syscall(sys(__NR_inotify_rm_watch, fd, wd)); }

VELA_EXPORT int fanotify_init(unsigned flags, unsigned event_flags)
{
    return (int)finish_syscall(sys(__NR_fanotify_init, flags, event_flags));
}

// The 64-bit mask lands on the aligned pair r5-r6, high word first.
VELA_EXPORT int fanotify_mark(int fd, unsigned flags, uint64_t mask, int dir, const char *path)
{
    // fd and flags fill r3 and r4, so the pair needs no padding word before it. A mask of
    // 0x100000002 is passed as 1, then 2.
    return (int)finish_syscall(
        sys(__NR_fanotify_mark, fd, flags, hi_word((long long)mask), lo_word((long long)mask), dir, path));
}
