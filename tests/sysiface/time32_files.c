/* File times, file status and resource usage as a program built for
 * 32-bit time sees them: the stat entries fill exactly the 104 bytes of
 * the old record, times set through the old records round-trip exactly
 * (negative ones too), and the usage records land in the old layout. */
// vela-test: cflags=-fno-builtin
#include "check.h"
#include "time32_old.h"
#include <errno.h>
#include <fcntl.h>
#include <stdio.h>
#include <string.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

static char path[64], link_path[64];

/* The old record: 104 bytes equal to the 64-bit record's first 104, and
 * nothing after them written. */
static void check_old_stat(int r, const unsigned char *buf, const struct stat *want)
{
    CHECK_INT(r, 0);
    CHECK_MEM(buf, want, OLD_STAT_BYTES);
    for (size_t i = OLD_STAT_BYTES; i < sizeof(struct stat); i++)
        if (buf[i] != 0xa5) {
            CHECK_INT(i, -1);
            break;
        }
}

static void status(void)
{
    int fd = open(path, O_RDWR);
    CHECK(fd >= 0);
    struct stat want, lwant;
    /* The records' padding is not written: zeroed, as the old entries
     * leave theirs. */
    memset(&want, 0, sizeof want);
    memset(&lwant, 0, sizeof lwant);
    CHECK_INT(stat(path, &want), 0);
    CHECK_INT(lstat(link_path, &lwant), 0);
    unsigned char buf[sizeof(struct stat)];
    enum { STAT, LSTAT, FSTAT, FSTATAT, XSTAT, LXSTAT, FXSTAT, FXSTATAT, NFORMS };
    for (int form = 0; form < NFORMS; form++) {
        CASE_AT(form);
        memset(buf, 0xa5, sizeof buf);
        int r = -2;
        const struct stat *w = &want;
        switch (form) {
        case STAT: r = old_stat(path, buf); break;
        case LSTAT: r = old_lstat(link_path, buf), w = &lwant; break;
        case FSTAT: r = old_fstat(fd, buf); break;
        case FSTATAT: r = old_fstatat(AT_FDCWD, link_path, buf, AT_SYMLINK_NOFOLLOW), w = &lwant; break;
        case XSTAT: r = old___xstat(3, path, buf); break;
        case LXSTAT: r = old___lxstat(3, link_path, buf), w = &lwant; break;
        case FXSTAT: r = old___fxstat(3, fd, buf); break;
        case FXSTATAT: r = old___fxstatat(3, AT_FDCWD, link_path, buf, 0); break;
        }
        check_old_stat(r, buf, w);
    }
    CASE_AT(-1);
    errno = 0;
    memset(buf, 0xa5, sizeof buf);
    CHECK_INT(old_stat("/nonexistent/x", buf), -1);
    CHECK_INT(errno, ENOENT);
    CHECK_INT(buf[0], 0xa5);
    errno = 0;
    CHECK_INT(old_fstat(-1, buf), -1);
    CHECK_INT(errno, EBADF);
    close(fd);
}

/* Reads both times back through the 64-bit stat. */
static void times_are(const char *p, long long as, long an, long long ms, long mn)
{
    struct stat st;
    CHECK_INT(lstat(p, &st), 0);
    CHECK_INT(st.st_atim.tv_sec, as);
    CHECK_INT(st.st_atim.tv_nsec, an);
    CHECK_INT(st.st_mtim.tv_sec, ms);
    CHECK_INT(st.st_mtim.tv_nsec, mn);
}

static void file_times(void)
{
    int fd = open(path, O_RDWR);
    CHECK(fd >= 0);
    struct old_timeval tv[2] = {{1234567890, 123456}, {-1, 999999}};
    CHECK_INT(old_utimes(path, tv), 0);
    times_are(path, 1234567890, 123456000, -1, 999999000);

    /* (Some file systems keep no sub-second part for the very first
     * representable second: a value just after it.) */
    tv[0] = (struct old_timeval){-2147483647L, 1};
    tv[1] = (struct old_timeval){2147483647L, 2};
    CHECK_INT(old_futimes(fd, tv), 0);
    times_are(path, -2147483647LL, 1000, 2147483647, 2000);

    tv[0] = (struct old_timeval){1000, 3};
    CHECK_INT(old_futimesat(AT_FDCWD, path, tv), 0);
    times_are(path, 1000, 3000, 2147483647, 2000);

    struct old_utimbuf u = {-86400, 86400};
    CHECK_INT(old_utime(path, &u), 0);
    times_are(path, -86400, 0, 86400, 0);

    struct old_timespec ts[2] = {{5, 6}, {7, UTIME_OMIT}};
    CHECK_INT(old_futimens(fd, ts), 0);
    times_are(path, 5, 6, 86400, 0);
    ts[0] = (struct old_timespec){-7, 8};
    ts[1] = (struct old_timespec){9, 10};
    CHECK_INT(old_utimensat(AT_FDCWD, path, ts, 0), 0);
    times_are(path, -7, 8, 9, 10);

    /* lutimes and AT_SYMLINK_NOFOLLOW reach the link, not its target. */
    tv[0] = (struct old_timeval){11, 12};
    tv[1] = (struct old_timeval){13, 14};
    CHECK_INT(old_lutimes(link_path, tv), 0);
    times_are(link_path, 11, 12000, 13, 14000);
    times_are(path, -7, 8, 9, 10);

    /* Null means now, as in the 64-bit call. */
    time_t before = time(NULL);
    CHECK_INT(old_utimes(path, NULL), 0);
    struct stat st;
    CHECK_INT(stat(path, &st), 0);
    CHECK(st.st_mtim.tv_sec >= before - 1 && st.st_mtim.tv_sec <= time(NULL) + 1);

    /* The old stat of a file whose times need 64 bits holds their low
     * halves: a status copy, not an error. */
    struct timespec far[2] = {{.tv_sec = 0x100000005LL, .tv_nsec = 1}, {.tv_sec = 1, .tv_nsec = 2}};
    CHECK_INT(futimens(fd, far), 0);
    unsigned char buf[sizeof(struct stat)];
    CHECK_INT(old_fstat(fd, buf), 0);
    const struct stat *view = (const struct stat *)buf;
    CHECK_INT(view->__st_atim32.__tv_sec, 5);

    errno = 0;
    struct old_timespec bad[2] = {{0, 1000000000}, {0, 0}};
    CHECK_INT(old_futimens(fd, bad), -1);
    CHECK_INT(errno, EINVAL);
    close(fd);
}

static void usage(void)
{
    /* Spend some user time so the record has something in it. */
    volatile unsigned x = 0;
    for (unsigned i = 0; i < 30000000; i++)
        x += i;
    struct old_rusage o;
    unsigned char tail[8];
    struct {
        struct old_rusage r;
        unsigned char guard[8];
    } g;
    memset(&g, 0xa5, sizeof g);
    memset(tail, 0xa5, sizeof tail);
    CHECK_INT(old_getrusage(RUSAGE_SELF, &g.r), 0);
    CHECK_MEM(g.guard, tail, sizeof tail);
    struct rusage w;
    CHECK_INT(getrusage(RUSAGE_SELF, &w), 0);
    o = g.r;
    CHECK(o.ru_utime.tv_usec >= 0 && o.ru_utime.tv_usec < 1000000);
    CHECK(o.ru_utime.tv_sec * 1000000LL + o.ru_utime.tv_usec > 0);
    CHECK(w.ru_utime.tv_sec - o.ru_utime.tv_sec >= 0 && w.ru_utime.tv_sec - o.ru_utime.tv_sec <= 1);
    /* The counters follow the times unchanged: maxrss first. */
    CHECK(o.counters[0] > 0);
    CHECK(o.counters[0] <= w.ru_maxrss);
    errno = 0;
    CHECK_INT(old_getrusage(12345, &o), -1);
    CHECK_INT(errno, EINVAL);

    pid_t c = fork();
    if (c == 0) {
        for (unsigned i = 0; i < 30000000; i++)
            x += i;
        _exit(7);
    }
    int st = 0;
    memset(&g, 0xa5, sizeof g);
    CHECK_INT(old_wait4(c, &st, 0, &g.r), c);
    CHECK(WIFEXITED(st) && WEXITSTATUS(st) == 7);
    CHECK(g.r.ru_utime.tv_sec * 1000000LL + g.r.ru_utime.tv_usec > 0);
    CHECK(g.r.counters[0] > 0);
    CHECK_MEM(g.guard, tail, sizeof tail);

    c = fork();
    if (c == 0)
        _exit(3);
    CHECK_INT(old_wait3(&st, 0, NULL), c);
    CHECK(WIFEXITED(st) && WEXITSTATUS(st) == 3);
    errno = 0;
    CHECK_INT(old_wait3(&st, WNOHANG, &g.r), -1);
    CHECK_INT(errno, ECHILD);
}

int main(void)
{
    snprintf(path, sizeof path, "/tmp/vela-time32-%d", (int)getpid());
    snprintf(link_path, sizeof link_path, "/tmp/vela-time32-%d.l", (int)getpid());
    int fd = open(path, O_CREAT | O_RDWR | O_TRUNC, 0600);
    CHECK(fd >= 0);
    CHECK_INT(write(fd, "twelve bytes", 12), 12);
    close(fd);
    CHECK_INT(symlink(path, link_path), 0);
    status();
    file_times();
    usage();
    unlink(link_path);
    unlink(path);
    return check_done();
}
