// openpty: a master from /dev/ptmx and its slave, both open, neither made
// the controlling terminal.
#include "utilities/cancel_off.h"
#include <fcntl.h>
#include <pty.h>
#include <stdio.h>
#include <unistd.h>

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
    int m = open("/dev/ptmx", O_RDWR | O_NOCTTY);
    if (m < 0)
        return -1;
    NoCancel no_cancel;
    int unlock = 0;
    unsigned n;
    char local[kSlaveNameMax];
    if (ioctl(m, TIOCSPTLCK, &unlock) != 0 || ioctl(m, TIOCGPTN, &n) != 0) {
        close(m);
        return -1;
    }
    if (!name)
        name = local;
    snprintf(name, kSlaveNameMax, "/dev/pts/%u", n);
    int s = open(name, O_RDWR | O_NOCTTY);
    if (s < 0) {
        close(m);
        return -1;
    }
    if ((tio && tcsetattr(s, TCSANOW, tio) != 0) || (ws && ioctl(s, TIOCSWINSZ, ws) != 0)) {
        close(s);
        close(m);
        return -1;
    }
    *master = m;
    *slave = s;
    return 0;
}
