/* The stat family against the peer: a sparse file past 4 GiB with
 * nanosecond times set by each of the time-setting calls, a symbolic
 * link, a directory and a FIFO, through stat, lstat, fstat, fstatat and
 * statx.  Every field printed is one the kernel decides, so both
 * libraries must print the same; device and inode numbers differ between
 * runs and are compared within the run instead.
 * vela-test: diff
 */
#define _FILE_OFFSET_BITS 64
#define _TIME_BITS 64
#include <errno.h>
#include <fcntl.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/stat.h>
#include <sys/statfs.h>
#include <sys/statvfs.h>
#include <sys/time.h>
#include <unistd.h>
#include <utime.h>

static void show(const char *what, int r, const struct stat *st)
{
    if (r) {
        printf("%s: -1 errno %d\n", what, errno);
        return;
    }
    printf("%s: mode %o nlink %lu size %lld blocks>0 %d atime %lld.%09ld mtime %lld.%09ld\n", what,
           (unsigned)st->st_mode, (unsigned long)st->st_nlink, (long long)st->st_size,
           st->st_blocks > 0, (long long)st->st_atim.tv_sec, (long)st->st_atim.tv_nsec,
           (long long)st->st_mtim.tv_sec, (long)st->st_mtim.tv_nsec);
}

static void same_file(const char *what, const struct stat *a, const struct stat *b)
{
    printf("%s: same file %d\n", what, a->st_dev == b->st_dev && a->st_ino == b->st_ino);
}

int main(void)
{
    char dir[64];
    struct stat a, b;
    struct statx x;
    int fd;
    snprintf(dir, sizeof dir, "/tmp/vela-stat-%d", (int)getpid());
    if (mkdir(dir, 0700) || chdir(dir))
        return 1;
    umask(022);

    fd = open("big", O_CREAT | O_RDWR, 0640);
    /* 5 GiB + 3 bytes, with data only at the end. */
    if (pwrite(fd, "end", 3, 5LL << 30) != 3) {
        printf("no large sparse file here\n");
        return 0;
    }
    /* Times past 2038 and before 1970, with nanoseconds. */
    struct timespec ts[2] = {{.tv_sec = 4102444800LL, .tv_nsec = 123456789},
                             {.tv_sec = -86400LL * 365, .tv_nsec = 999999999}};
    printf("futimens %d\n", futimens(fd, ts));
    show("fstat", fstat(fd, &a), &a);
    show("stat", stat("big", &b), &b);
    same_file("fstat/stat", &a, &b);
    show("fstatat", fstatat(AT_FDCWD, "big", &b, 0), &b);
    printf("statx %d\n", statx(AT_FDCWD, "big", 0, STATX_BASIC_STATS, &x));
    printf("statx: size %llu mtime %lld.%09u ino same %d mode %o\n", (unsigned long long)x.stx_size,
           (long long)x.stx_mtime.tv_sec, x.stx_mtime.tv_nsec, x.stx_ino == a.st_ino, x.stx_mode);

    /* One time left alone, the other now: the untouched one stays exact. */
    struct timespec omit[2] = {{.tv_sec = 0, .tv_nsec = UTIME_OMIT}, {.tv_sec = 1, .tv_nsec = 5}};
    printf("utimensat omit %d\n", utimensat(AT_FDCWD, "big", omit, 0));
    show("after omit", stat("big", &a), &a);

    /* Microsecond forms. */
    struct timeval tv[2] = {{.tv_sec = 3000000000LL, .tv_usec = 250000}, {.tv_sec = 7, .tv_usec = 999999}};
    printf("utimes %d\n", utimes("big", tv));
    show("after utimes", stat("big", &a), &a);
    printf("futimes %d\n", futimes(fd, tv));
    show("after futimes", fstat(fd, &a), &a);
    struct utimbuf ub = {.actime = 100, .modtime = 200};
    printf("utime %d\n", utime("big", &ub));
    show("after utime", stat("big", &a), &a);
    struct timeval bad[2] = {{.tv_sec = 1, .tv_usec = 1000000}, {.tv_sec = 1, .tv_usec = 0}};
    errno = 0;
    printf("utimes bad usec %d errno %d\n", utimes("big", bad), errno);

    /* A link, followed and not. */
    symlink("big", "link");
    show("stat link", stat("link", &b), &b);
    printf("lstat link %d\n", lstat("link", &b));
    printf("lstat: is link %d size %lld\n", S_ISLNK(b.st_mode), (long long)b.st_size);
    struct timeval ltv[2] = {{.tv_sec = 11, .tv_usec = 1}, {.tv_sec = 22, .tv_usec = 2}};
    printf("lutimes %d\n", lutimes("link", ltv));
    show("lstat after lutimes", fstatat(AT_FDCWD, "link", &b, AT_SYMLINK_NOFOLLOW), &b);
    show("target after lutimes", stat("big", &b), &b);

    /* Other kinds of file, relative to a directory descriptor. */
    mkdir("sub", 0755);
    mkfifo("sub/fifo", 0600);
    int d = open("sub", O_RDONLY | O_DIRECTORY);
    struct timespec fixed[2] = {{.tv_sec = 1000, .tv_nsec = 1}, {.tv_sec = 2000, .tv_nsec = 2}};
    printf("utimensat at %d %d\n", utimensat(d, "fifo", fixed, 0), utimensat(d, ".", fixed, 0));
    show("fstatat fifo", fstatat(d, "fifo", &a, 0), &a);
    printf("is fifo %d\n", S_ISFIFO(a.st_mode));
    show("fstat dir", fstat(d, &a), &a);
    printf("is dir %d\n", S_ISDIR(a.st_mode));
    show("fstatat empty path", fstatat(d, "", &b, AT_EMPTY_PATH), &b);
    same_file("dir fd", &a, &b);

    /* File-system status: the fields that do not move between runs, and
     * statvfs agreeing with statfs. */
    struct statfs sf;
    struct statvfs sv;
    printf("statfs %d fstatfs %d statvfs %d\n", statfs(".", &sf), fstatfs(fd, &sf), statvfs(".", &sv));
    printf("statfs: type %lx bsize %ld namelen %ld\n", (unsigned long)sf.f_type, (long)sf.f_bsize,
           (long)sf.f_namelen);
    printf("statvfs: bsize %lu frsize %lu namemax %lu rdonly %d blocks same %d files same %d\n",
           sv.f_bsize, sv.f_frsize, sv.f_namemax, (int)(sv.f_flag & ST_RDONLY),
           sv.f_blocks == (fsblkcnt_t)sf.f_blocks, sv.f_files == (fsfilcnt_t)sf.f_files);
    printf("fstatvfs %d rdonly %d\n", fstatvfs(fd, &sv), (int)(sv.f_flag & ST_RDONLY));
    errno = 0;
    printf("statvfs missing %d errno %d\n", statvfs("missing", &sv), errno);

    /* Failures. */
    show("stat missing", stat("missing", &a), &a);
    show("stat through a file", stat("big/x", &a), &a);
    show("fstat -1", fstat(-1, &a), &a);
    show("fstatat bad flag", fstatat(AT_FDCWD, "big", &a, 0x1), &a);
    show("fstatat empty without flag", fstatat(d, "", &a, 0), &a);

    close(d);
    close(fd);
    unlink("sub/fifo");
    rmdir("sub");
    unlink("link");
    unlink("big");
    chdir("/");
    rmdir(dir);
    return 0;
}
