// openpty: a master from /dev/ptmx and its slave, both open, neither made
// the controlling terminal.
#include "utilities/cancel_off.h"
#include "runtime/kernel/files.h"
#include <errno.h>
#include <pty.h>
#include <stdio.h>

namespace vela {
namespace {

// "/dev/pts/" and an unsigned number of up to ten digits.
constexpr size_t kSlaveNameMax = 20;

} // namespace
} // namespace vela

using namespace vela;

VELA_EXPORT int openpty(int *master, int *slave, char *name, const struct termios *tio,
                        const struct winsize *ws)
{
    long m = open_file(AT_FDCWD, "/dev/ptmx", O_RDWR | O_NOCTTY, 0);
    if (m < 0)
        return (int)finish_syscall(m);
    NoCancel no_cancel;
    int unlock = 0;
    unsigned n;
    char local[kSlaveNameMax];
    long r = sys(__NR_ioctl, m, TIOCSPTLCK, &unlock);
    if (r == 0)
        r = sys(__NR_ioctl, m, TIOCGPTN, &n);
    long s = -1;
    if (r == 0) {
        if (!name)
            name = local;
        snprintf(name, kSlaveNameMax, "/dev/pts/%u", n);
        r = s = open_file(AT_FDCWD, name, O_RDWR | O_NOCTTY, 0);
    }
    if (r >= 0 && tio && tcsetattr((int)s, TCSANOW, tio) != 0)
        r = -errno;
    if (r >= 0 && ws)
        r = sys(__NR_ioctl, s, TIOCSWINSZ, ws);
    if (r < 0) {
        if (s >= 0)
            sys(__NR_close, s);
        sys(__NR_close, m);
        return (int)finish_syscall(r);
    }
    *master = (int)m;
    *slave = (int)s;
    return 0;
}
