/* White-box: the stat family's path for kernels without statx (the
 * stat64 calls) fills the same record as the statx path, for every kind
 * of name it takes: a path, a path not followed, a directory descriptor
 * with a relative name, a descriptor alone, and an O_PATH descriptor
 * (which old kernels refuse to fstat64). */
#include "check.h"
#include "sysiface/stat.h"
#include <errno.h>
#include <fcntl.h>
#include <stdio.h>
#include <string.h>
#include <sys/sysmacros.h>
#include <unistd.h>

using namespace vela;

namespace {

void same(const struct stat &a, const struct stat &b)
{
    CHECK_UINT(a.st_dev, b.st_dev);
    CHECK_UINT(a.st_ino, b.st_ino);
    CHECK_UINT(a.st_mode, b.st_mode);
    CHECK_UINT(a.st_nlink, b.st_nlink);
    CHECK_UINT(a.st_uid, b.st_uid);
    CHECK_UINT(a.st_gid, b.st_gid);
    CHECK_UINT(a.st_rdev, b.st_rdev);
    CHECK_INT(a.st_size, b.st_size);
    CHECK_INT(a.st_blksize, b.st_blksize);
    CHECK_INT(a.st_blocks, b.st_blocks);
    CHECK_INT(a.st_atim.tv_sec, b.st_atim.tv_sec);
    CHECK_INT(a.st_atim.tv_nsec, b.st_atim.tv_nsec);
    CHECK_INT(a.st_mtim.tv_sec, b.st_mtim.tv_sec);
    CHECK_INT(a.st_mtim.tv_nsec, b.st_mtim.tv_nsec);
    CHECK_INT(a.st_ctim.tv_sec, b.st_ctim.tv_sec);
    /* The old ABI's time copies and spare words. */
    CHECK(!memcmp(&a.__st_atim32, &b.__st_atim32, offsetof(struct stat, st_atim) -
                                                    offsetof(struct stat, __st_atim32)));
    CHECK_INT(b.__st_unused[0], 0);
    CHECK_INT(b.__st_mtim32.__tv_nsec, b.st_mtim.tv_nsec);
}

} // namespace

int main()
{
    char dir[64];
    snprintf(dir, sizeof dir, "/tmp/vela-stat-fallback-%d", (int)getpid());
    CHECK_INT(mkdir(dir, 0700), 0);
    CHECK_INT(chdir(dir), 0);
    int fd = open("f", O_CREAT | O_RDWR, 0600);
    CHECK_INT(write(fd, "data", 4), 4);
    struct timespec ts[2] = {{.tv_sec = 1234567890, .tv_nsec = 123456789}, {.tv_sec = 987654321, .tv_nsec = 5}};
    CHECK_INT(__futimens_time64(fd, ts), 0);  // futimens, as the library names it
    CHECK_INT(symlink("f", "l"), 0);
    int d = open(".", O_RDONLY | O_DIRECTORY);
    int p = open("f", O_PATH);

    struct Case {
        int fd;
        const char *path;
        int flag;
    } cases[] = {
        {AT_FDCWD, "f", 0},
        {AT_FDCWD, "l", 0},
        {AT_FDCWD, "l", AT_SYMLINK_NOFOLLOW},
        {AT_FDCWD, "/dev/null", 0},   /* a device: rdev rebuilt from major and minor */
        {d, "f", 0},
        {d, "l", AT_SYMLINK_NOFOLLOW},
        {fd, "", AT_EMPTY_PATH},
        {p, "", AT_EMPTY_PATH},
        {AT_FDCWD, dir, 0},   /* an absolute name (not "/": qemu -L would look in its prefix) */
    };
    for (unsigned i = 0; i < sizeof cases / sizeof *cases; i++) {
        CASE_AT(i);
        struct stat a, b;
        memset(&a, 0x5a, sizeof a);
        memset(&b, 0xa5, sizeof b);
        CHECK_INT(fstatat_into(cases[i].fd, cases[i].path, &a, cases[i].flag), 0);
        CHECK_INT(fstatat_without_statx(cases[i].fd, cases[i].path, &b, cases[i].flag), 0);
        same(a, b);
    }
    CASE_AT(-1);
    struct stat n;
    CHECK_INT(fstatat_without_statx(AT_FDCWD, "/dev/null", &n, 0), 0);
    CHECK_UINT(major(n.st_rdev), 1);
    CHECK_UINT(minor(n.st_rdev), 3);
    CHECK_INT(fstatat_without_statx(AT_FDCWD, "missing", &n, 0), -ENOENT);
    CHECK_INT(fstatat_without_statx(d, "missing", &n, 0), -ENOENT);

    close(p);
    close(d);
    close(fd);
    unlink("l");
    unlink("f");
    chdir("/");
    rmdir(dir);
    return check_done();
}
