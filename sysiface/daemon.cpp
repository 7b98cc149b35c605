// daemon: detach from the terminal and the parent's session by forking
// twice (the session leader's child can never acquire a controlling
// terminal again), optionally leaving the directory and the standard
// descriptors as they are.
#include "runtime/kernel/files.h"
#include <errno.h>
#include <unistd.h>

using namespace vela;

VELA_EXPORT int daemon(int nochdir, int noclose)
{
    if (!nochdir && chdir("/"))
        return -1;
    if (!noclose) {
        long fd = open_file(AT_FDCWD, "/dev/null", O_RDWR, 0);
        if (fd < 0)
            return (int)finish_syscall(fd);
        for (int i = 0; i < 3; i++) {
            long r = sys(__NR_dup3, fd, i, 0);
            if (r < 0 && r != -EINVAL) {
                if (fd > 2)
                    sys(__NR_close, fd);
                return (int)finish_syscall(r);
            }
        }
        if (fd > 2)
            sys(__NR_close, fd);
    }
    pid_t pid = fork();
    if (pid < 0)
        return -1;
    if (pid)
        _exit(0);
    if (setsid() < 0)
        return -1;
    pid = fork();
    if (pid < 0)
        return -1;
    if (pid)
        _exit(0);
    return 0;
}
