// Terminal control: the termios calls are ioctls on 32-bit PowerPC, whose
// request numbers differ from other processors'.
#include "runtime/syscall.h"
#include <errno.h>
#include <sys/ioctl.h>
#include <termios.h>
#include <unistd.h>

using namespace vela;

namespace {
long term_ioctl(int fd, unsigned long req, long arg) { return finish_syscall(sys(__NR_ioctl, fd, req, arg)); }
constexpr speed_t kSpeedMask = CBAUD;
} // namespace

VELA_EXPORT int tcgetattr(int fd, struct termios *t) { return (int)term_ioctl(fd, TCGETS, (long)t); }

// TCSANOW, TCSADRAIN and TCSAFLUSH select TCSETS, TCSETSW and TCSETSF,
// which follow each other.
VELA_EXPORT int tcsetattr(int fd, int act, const struct termios *t)
{
    if ((unsigned)act > 2)
        return (int)set_errno(EINVAL);
    return (int)term_ioctl(fd, TCSETS + (unsigned)act, (long)t);
}

VELA_EXPORT int tcdrain(int fd) { return (int)finish_syscall(sys_cp(__NR_ioctl, fd, TCSBRK, 1)); }
VELA_EXPORT int tcsendbreak(int fd, int) { return (int)term_ioctl(fd, TCSBRK, 0); }
VELA_EXPORT int tcflow(int fd, int a) { return (int)term_ioctl(fd, TCXONC, a); }
VELA_EXPORT int tcflush(int fd, int q) { return (int)term_ioctl(fd, TCFLSH, q); }

VELA_EXPORT pid_t tcgetsid(int fd)
{
    pid_t sid;
    return term_ioctl(fd, TIOCGSID, (long)&sid) ? -1 : sid;
}

VELA_EXPORT pid_t tcgetpgrp(int fd)
{
    pid_t pg;
    return term_ioctl(fd, TIOCGPGRP, (long)&pg) ? -1 : pg;
}

VELA_EXPORT int tcsetpgrp(int fd, pid_t pg) { return (int)term_ioctl(fd, TIOCSPGRP, (long)&pg); }
VELA_EXPORT int tcgetwinsize(int fd, struct winsize *w) { return (int)term_ioctl(fd, TIOCGWINSZ, (long)w); }
VELA_EXPORT int tcsetwinsize(int fd, const struct winsize *w) { return (int)term_ioctl(fd, TIOCSWINSZ, (long)w); }

// The speed lives in the low bits of c_cflag.
VELA_EXPORT speed_t cfgetospeed(const struct termios *t) { return t->c_cflag & kSpeedMask; }
VELA_EXPORT speed_t cfgetispeed(const struct termios *t) { return t->c_cflag & kSpeedMask; }

namespace {
int set_speed(struct termios *t, speed_t s)
{
    if (s & ~kSpeedMask)
        return (int)set_errno(EINVAL);
    t->c_cflag = (t->c_cflag & ~kSpeedMask) | s;
    return 0;
}
} // namespace

VELA_EXPORT int cfsetospeed(struct termios *t, speed_t s) { return set_speed(t, s); }
VELA_EXPORT int cfsetspeed(struct termios *t, speed_t s) { return set_speed(t, s); }
// 0 means "the same as the output speed": nothing to change.
VELA_EXPORT int cfsetispeed(struct termios *t, speed_t s) { return s ? set_speed(t, s) : 0; }

VELA_EXPORT void cfmakeraw(struct termios *t)
{
    t->c_iflag &= ~(IGNBRK | BRKINT | PARMRK | ISTRIP | INLCR | IGNCR | ICRNL | IXON);
    t->c_oflag &= ~OPOST;
    t->c_lflag &= ~(ECHO | ECHONL | ICANON | ISIG | IEXTEN);
    t->c_cflag &= ~(CSIZE | PARENB);
    t->c_cflag |= CS8;
    t->c_cc[VMIN] = 1;
    t->c_cc[VTIME] = 0;
}
