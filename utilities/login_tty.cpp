// login_tty: fd becomes the controlling terminal of a new session and the
// process's standard input, output and error.
#include "runtime/kernel/files.h"
#include <sys/ioctl.h>
#include <unistd.h>
#include <utmp.h>

using namespace vela;

VELA_EXPORT int login_tty(int fd)
{
    sys(__NR_setsid); // fails for a session leader already, which is fine
    if (long r = sys(__NR_ioctl, fd, TIOCSCTTY, 0))
        return (int)finish_syscall(r);
    for (int std = STDIN_FILENO; std <= STDERR_FILENO; std++)
        if (long r = sys(__NR_dup2, fd, std); r < 0)
            return (int)finish_syscall(r);
    if (fd > STDERR_FILENO)
        sys(__NR_close, fd);
    return 0;
}
