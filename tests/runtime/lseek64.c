/* File offsets are 64 bits: lseek above 4 GiB returns the whole offset,
 * and ftruncate and pread reach there too. */
#include "check.h"
#include <errno.h>
#include <fcntl.h>
#include <unistd.h>

int main(void)
{
    const long long big = 0x100000005LL;
    char path[] = "/tmp/vela-lseek64-XXXXXX";
    int fd;
    char c = 0;
    path[18] = (char)('a' + getpid() % 26);
    fd = open(path, O_RDWR | O_CREAT | O_TRUNC, 0600);
    CHECK(fd >= 0);
    unlink(path);
    CHECK_INT(lseek(fd, big, SEEK_SET), big);
    CHECK_INT(lseek(fd, 0, SEEK_CUR), big);
    CHECK_INT(write(fd, "x", 1), 1);
    CHECK_INT(lseek(fd, 0, SEEK_END), big + 1);
    CHECK_INT(pread(fd, &c, 1, big), 1);
    CHECK_INT(c, 'x');
    CHECK_INT(ftruncate(fd, 0x200000000LL), 0);
    CHECK_INT(lseek(fd, 0, SEEK_END), 0x200000000LL);
    errno = 0;
    CHECK_INT(lseek(fd, -1, SEEK_SET), -1);
    CHECK_INT(errno, EINVAL);
    CHECK_INT(close(fd), 0);
    return check_done();
}
