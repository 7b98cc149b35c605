// Calls on a descriptor that an O_PATH descriptor refuses with EBADF: they
// are repeated on the descriptor's /proc/self/fd name.
#include "runtime/syscall.h"
#include "sysiface/proc_fd.h"
#include <errno.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace vela;

namespace {

// EBADF alone could also mean a closed descriptor. F_GETFD succeeds on an O_PATH descriptor and
// fails on a closed one, which therefore keeps its EBADF. The probe runs only after that error.
bool is_path_descriptor(long r, int fd)
{
    return r == -EBADF && sys(__NR_fcntl64, fd, F_GETFD) >= 0;
}

} // namespace

VELA_EXPORT int fchdir(int fd)
{
    long r = sys(__NR_fchdir, fd);
    if (is_path_descriptor(r, fd)) {
        char name[kProcFdNameSize];
        proc_fd_name(name, fd);
        // r is overwritten, so the caller sees the outcome of the second call.
        r = sys(__NR_chdir, name);
    }
    return (int)finish_syscall(r);
}

VELA_EXPORT int fchmod(int fd, mode_t m)
{
    long r = sys(__NR_fchmod, fd, m);
    if (is_path_descriptor(r, fd)) {
        char name[kProcFdNameSize];
        proc_fd_name(name, fd);
        // The name is absolute, so AT_FDCWD plays no part in finding it.
        r = sys(__NR_fchmodat, AT_FDCWD, name, m);
    }
    return (int)finish_syscall(r);
}

VELA_EXPORT int fchown(int fd, uid_t u, gid_t g)
{
    long r = sys(__NR_fchown, fd, u, g);
    if (is_path_descriptor(r, fd)) {
        char name[kProcFdNameSize];
        proc_fd_name(name, fd);
        // Flags of 0 let the call follow the /proc link to the file itself.
        r = sys(__NR_fchownat, AT_FDCWD, name, u, g, 0);
    }
    return (int)finish_syscall(r);
}
