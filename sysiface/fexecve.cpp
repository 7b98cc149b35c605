// fexecve: execveat on the descriptor itself; on a kernel without
// execveat, execve of its /proc/self/fd name, where a missing name means
// the descriptor was not open.
#include "runtime/syscall.h"
#include "sysiface/proc_fd.h"
#include <errno.h>
#include <fcntl.h>
#include <unistd.h>

VELA_EXPORT int fexecve(int fd, char *const argv[], char *const envp[])
{
    using namespace vela;
    long r = sys(__NR_execveat, fd, "", argv, envp, AT_EMPTY_PATH);
    if (r != -ENOSYS)
        return (int)finish_syscall(r);
    char name[kProcFdNameSize];
    proc_fd_name(name, fd);
    r = sys(__NR_execve, name, argv, envp);
    return (int)finish_syscall(r == -ENOENT ? -EBADF : r);
}
