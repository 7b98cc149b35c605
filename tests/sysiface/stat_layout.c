/* What the stat family does beyond the peer's interface: the 32-bit-time
 * copies in the first 104 bytes of struct stat (the old ABI's record),
 * zeroed spare words, and descriptors the plain fstat call refuses. */
#include "check.h"
#include <errno.h>
#include <fcntl.h>
#include <stddef.h>
#include <stdio.h>
#include <string.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

int main(void)
{
    char path[64];
    struct stat st, st2;
    snprintf(path, sizeof path, "/tmp/vela-stat-layout-%d", (int)getpid());
    int fd = open(path, O_CREAT | O_RDWR, 0600);
    CHECK(fd >= 0);

    CHECK_INT(sizeof(struct stat), 152);
    CHECK_INT(offsetof(struct stat, st_atim), 104);
    /* A time past 2038: the 64-bit field keeps it, the old copy holds its
     * low 32 bits. */
    struct timespec ts[2] = {{.tv_sec = 0x123456789LL, .tv_nsec = 42}, {.tv_sec = 1234567890, .tv_nsec = 7}};
    CHECK_INT(futimens(fd, ts), 0);
    memset(&st, 0xa5, sizeof st);
    CHECK_INT(fstat(fd, &st), 0);
    CHECK_INT(st.st_atim.tv_sec, 0x123456789LL);
    CHECK_INT(st.__st_atim32.__tv_sec, (long)0x23456789);
    CHECK_INT(st.__st_atim32.__tv_nsec, 42);
    CHECK_INT(st.__st_mtim32.__tv_sec, 1234567890);
    CHECK_INT(st.__st_mtim32.__tv_nsec, 7);
    CHECK_INT(st.__st_ctim32.__tv_sec, (long)st.st_ctim.tv_sec);
    CHECK_INT(st.__st_unused[0], 0);
    CHECK_INT(st.__st_unused[1], 0);
    CHECK_INT(st.__st_rdev_pad, 0);

    /* An O_PATH descriptor: fstat answers for the file. */
    int p = open(path, O_PATH);
    CHECK(p >= 0);
    CHECK_INT(fstat(p, &st2), 0);
    CHECK(st2.st_ino == st.st_ino && st2.st_dev == st.st_dev);
    CHECK_INT(fstatat(p, "", &st2, AT_EMPTY_PATH), 0);
    CHECK(st2.st_ino == st.st_ino);
    close(p);

    /* fstat of a negative descriptor is refused before any call. */
    errno = 0;
    CHECK_INT(fstat(-5, &st2), -1);
    CHECK_INT(errno, EBADF);
    errno = 0;
    CHECK_INT(fstat(AT_FDCWD, &st2), -1);
    CHECK_INT(errno, EBADF);

    /* statx through the library agrees with the stat record. */
    struct statx x;
    CHECK_INT(statx(fd, "", AT_EMPTY_PATH, STATX_BASIC_STATS, &x), 0);
    CHECK_UINT(x.stx_ino, st.st_ino);
    CHECK_INT(x.stx_atime.tv_sec, 0x123456789LL);
    CHECK_UINT(makedev(x.stx_dev_major, x.stx_dev_minor), st.st_dev);

    close(fd);
    unlink(path);
    return check_done();
}
