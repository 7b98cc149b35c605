/* Terminal control on a pseudo-terminal: attributes round-trip, raw mode,
 * speeds, window size; errors for a bad action and for a non-terminal. */
#include "check.h"
#include <errno.h>
#include <fcntl.h>
#include <poll.h>
#include <sys/ioctl.h>
#include <termios.h>
#include <unistd.h>

/* One pseudo-terminal master serves every terminal check, in order: u is edited in memory,
   installed, then read back into t. A pipe then stands in for the non-terminal and gives poll
   something to wait on. */
int main(void)
{
    struct termios t, u;
    struct winsize w = {24, 80, 0, 0}, w2;
    struct pollfd p;
    int unlock = 0, fds[2];
    int m = open("/dev/ptmx", O_RDWR | O_NOCTTY);
    if (m < 0)
        SKIP("no /dev/ptmx to make a pseudo-terminal with");
    CHECK_INT(ioctl(m, TIOCSPTLCK, &unlock), 0);

    CHECK_INT(tcgetattr(m, &t), 0);
    CHECK_INT(isatty(m), 1);
    u = t;
    cfmakeraw(&u);
    CHECK_INT(u.c_lflag & (ICANON | ECHO | ISIG), 0);
    CHECK_INT(u.c_cflag & CSIZE, CS8);
    CHECK_INT(u.c_cc[VMIN], 1);
    CHECK_INT(u.c_cc[VTIME], 0);
    CHECK_INT(cfsetspeed(&u, B9600), 0);
    CHECK_INT(cfgetospeed(&u), B9600);
    /* An input speed of 0 means "same as output", so the next read still gives B9600. */
    CHECK_INT(cfsetispeed(&u, 0), 0);
    CHECK_INT(cfgetispeed(&u), B9600);
    errno = 0;
    CHECK_INT(cfsetospeed(&u, 0x1000), -1);
    CHECK_INT(errno, EINVAL);
    CHECK_INT(tcsetattr(m, TCSANOW, &u), 0);
    /* t is refilled from the kernel, so the ICANON check shows the raw settings reached the
       terminal, not just u. */
    CHECK_INT(tcgetattr(m, &t), 0);
    CHECK_INT(t.c_lflag & ICANON, 0);
    errno = 0;
    /* The valid actions are 0, 1 and 2; 3 is the first past them. */
    CHECK_INT(tcsetattr(m, 3, &u), -1);
    CHECK_INT(errno, EINVAL);

    CHECK_INT(tcsetwinsize(m, &w), 0);
    CHECK_INT(tcgetwinsize(m, &w2), 0);
    CHECK_INT(w2.ws_row, 24);
    CHECK_INT(w2.ws_col, 80);
    CHECK_INT(tcflush(m, TCIOFLUSH), 0);

    CHECK_INT(pipe(fds), 0);
    errno = 0;
    CHECK_INT(tcgetattr(fds[0], &t), -1);
    CHECK_INT(errno, ENOTTY);
    /* poll: nothing to read yet, then one byte. */
    p.fd = fds[0];
    p.events = POLLIN;
    CHECK_INT(poll(&p, 1, 0), 0);
    CHECK_INT(write(fds[1], "x", 1), 1);
    /* The byte is already in the pipe, so the 1000 ms is only an upper bound. */
    CHECK_INT(poll(&p, 1, 1000), 1);
    CHECK_INT(p.revents & POLLIN, POLLIN);
    return check_done();
}
