// Whole-file and record locks on descriptors.
#include "runtime/kernel/files.h"
#include <errno.h>
#include <sys/file.h>
#include <unistd.h>

using namespace vela;

VELA_EXPORT int flock(int fd, int op) { return (int)finish_syscall(sys_cp(__NR_flock, fd, op)); }

// lockf is a write lock on [offset, offset + len) from the current
// position (to the end of the file for len 0) through fcntl's records.
VELA_EXPORT int lockf(int fd, int cmd, off_t len)
{
    struct flock l = {};
    l.l_type = F_WRLCK;
    l.l_whence = SEEK_CUR;
    l.l_len = len;
    switch (cmd) {
    case F_TEST: {
        l.l_type = F_RDLCK;
        long r = sys(__NR_fcntl64, fd, F_GETLK, &l);
        if (r)
            return (int)finish_syscall(r);
        if (l.l_type == F_UNLCK || l.l_pid == (pid_t)sys(__NR_getpid))
            return 0;
        return (int)set_errno(EACCES);
    }
    case F_ULOCK:
        l.l_type = F_UNLCK;
        return (int)finish_syscall(sys(__NR_fcntl64, fd, F_SETLK, &l));
    case F_TLOCK:
        return (int)finish_syscall(sys(__NR_fcntl64, fd, F_SETLK, &l));
    case F_LOCK:
        return (int)finish_syscall(sys_cp(__NR_fcntl64, fd, F_SETLKW, &l));
    default:
        return (int)set_errno(EINVAL);
    }
}
