// login_tty: fd becomes the controlling terminal of a new session and the
// process's standard input, output and error.
#include "runtime/base.h"
#include <sys/ioctl.h>
#include <unistd.h>
#include <utmp.h>

VELA_EXPORT int login_tty(int fd)
{
    setsid();
    if (ioctl(fd, TIOCSCTTY, 0) != 0)
        return -1;
    for (int std = STDIN_FILENO; std <= STDERR_FILENO; std++)
        if (dup2(fd, std) < 0)
            return -1;
    if (fd > STDERR_FILENO)
        close(fd);
    return 0;
}
