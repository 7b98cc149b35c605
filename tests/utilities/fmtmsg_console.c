/* fmtmsg to the console, a file of the test's prefix: every component is
 * written whatever MSGVERB selects for standard error.  The file is shared
 * by the runs of the test, so it runs in one link mode only; the test
 * machines cannot lay a dev/ over their root.
 * vela-test: static-only
 * vela-test: prefix=fmtmsg_root
 * vela-test: cflags=-fno-builtin */
#include "../lib/check.h"
#include <fcntl.h>
#include <fmtmsg.h>
#include <stdlib.h>
#include <unistd.h>

int main(void)
{
    int r;
    setenv("MSGVERB", "text", 1);
    int fd = open("/dev/console", O_WRONLY | O_TRUNC);
    if (fd < 0)
        SKIP("the prefix's dev/console cannot be opened");
    close(fd);
    int p[2], saved = dup(2);
    CHECK_INT(pipe(p), 0);
    dup2(p[1], 2);
    close(p[1]);
    r = fmtmsg(MM_PRINT | MM_CONSOLE, "L", MM_INFO, "t", "a", "g");
    dup2(saved, 2);
    char buf[128] = "";
    ssize_t n = read(p[0], buf, sizeof buf - 1);
    buf[n > 0 ? n : 0] = 0;
    CHECK_STR(buf, "t\n");
    CHECK_INT(r, MM_OK);
    fd = open("/dev/console", O_RDWR);
    n = read(fd, buf, sizeof buf - 1);
    buf[n > 0 ? n : 0] = 0;
    CHECK_STR(buf, "L: INFO: t\nTO FIX: a g\n");
    CHECK_INT(ftruncate(fd, 0), 0); /* leave the fixture empty */
    close(fd);
    return check_done();
}
