/* A real set-user-id program: start-up and the loader in secure mode.
 *
 * Run as root, the test copies its own program to /tmp twice, once owned by
 * root with the set-user-id bit and once plain, and runs each copy as an
 * ordinary user with descriptors 0 and 1 closed, a variable secure_getenv
 * must hide, and LD_PRELOAD naming a library.  The copy reports what it saw
 * in its exit status (the FROM_* bits).  In the set-user-id copy the kernel
 * sets AT_SECURE and the effective user differs from the real one: start-up
 * must open the closed descriptors on /dev/null, secure_getenv must hide
 * the variable and the loader must not preload.  The plain copy is the
 * control: the descriptors stay closed, the variable is seen and, when
 * linked dynamically, the library is preloaded.  TZ names a zone file by
 * path: the set-user-id copy must not read it (it keeps UTC), the plain
 * copy must.
 *
 * vela-test: kernel-only=a set-user-id file run by another user
 * vela-test: build-lib=fixtures/setuid_preload.c:libpreload.so
 * vela-test: args=@LIBS@/libpreload.so
 */
#include "check.h"
#include <fcntl.h>
#include <signal.h>
#include <stdlib.h>
#include <string.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <time.h>
#include <unistd.h>

#define USER 1000           /* the machine's ordinary user */
#define AUX_SECURE 23       /* AT_SECURE */

enum {
    FROM_FD0_OPEN = 1,      /* descriptor 0 is open in main */
    FROM_FD1_OPEN = 2,      /* descriptor 1 is open in main */
    FROM_HIDDEN = 4,        /* getenv sees VELA_SECRET, secure_getenv not */
    FROM_AT_SECURE = 8,     /* the auxiliary vector's AT_SECURE is 1 */
    FROM_IDS = 16,          /* real user USER, effective user root */
    FROM_PRELOADED = 32,    /* LD_PRELOAD's library ran its constructor */
    FROM_TZ_FILE = 64,      /* localtime used the zone file TZ names */
};

#define ZONE "/usr/share/zoneinfo/Asia/Tokyo"
#define ZONE_OFFSET (9 * 3600)

/* Defined only when the program is linked dynamically. */
extern char _DYNAMIC[] __attribute__((weak));

static long aux_value(unsigned long key)
{
    unsigned long v[2];
    int fd = open("/proc/self/auxv", O_RDONLY);
    long found = -1;
    while (fd >= 0 && read(fd, v, sizeof v) == sizeof v && v[0])
        if (v[0] == key)
            found = (long)v[1];
    close(fd);
    return found;
}

static int report(void)
{
    int bits = 0;
    if (fcntl(0, F_GETFD) >= 0)
        bits |= FROM_FD0_OPEN;
    if (fcntl(1, F_GETFD) >= 0)
        bits |= FROM_FD1_OPEN;
    if (getenv("VELA_SECRET") && !secure_getenv("VELA_SECRET"))
        bits |= FROM_HIDDEN;
    if (aux_value(AUX_SECURE) == 1)
        bits |= FROM_AT_SECURE;
    if (getuid() == USER && geteuid() == 0)
        bits |= FROM_IDS;
    if (getenv("VELA_PRELOADED"))
        bits |= FROM_PRELOADED;
    time_t t = 0;
    struct tm tm;
    if (localtime_r(&t, &tm) && tm.tm_gmtoff == ZONE_OFFSET)
        bits |= FROM_TZ_FILE;
    return bits;
}

static int copy_file(const char *from, const char *to, mode_t mode)
{
    char buf[65536];
    int in = open(from, O_RDONLY), out = open(to, O_WRONLY | O_CREAT | O_TRUNC, 0700);
    long n;
    if (in < 0 || out < 0)
        return -1;
    while ((n = read(in, buf, sizeof buf)) > 0)
        if (write(out, buf, n) != n)
            return -1;
    close(in);
    close(out);
    /* chmod after the writes: writing to a file drops its set-user-id bit. */
    return n < 0 ? -1 : chmod(to, mode);
}

/* Runs `path child` as USER with descriptors 0 and 1 closed; returns its
 * exit status, or -1. */
static int run_as_user(const char *path, const char *preload, const char *zone)
{
    char secret[] = "VELA_SECRET=x", pre[4200], tz[200];
    snprintf(pre, sizeof pre, "LD_PRELOAD=%s", preload);
    snprintf(tz, sizeof tz, "TZ=%s", zone);
    char *argv[] = {(char *)path, "child", 0}, *envp[] = {secret, pre, tz, 0};
    long pid = syscall(SYS_clone, SIGCHLD, 0, 0, 0, 0);
    if (pid == 0) {
        if (syscall(SYS_setgroups, 0, 0) < 0 || syscall(SYS_setresgid, USER, USER, USER) < 0 ||
            syscall(SYS_setresuid, USER, USER, USER) < 0)
            _exit(126);
        close(0);
        close(1);
        syscall(SYS_execve, path, argv, envp);
        _exit(127);
    }
    int ws;
    if (pid < 0 || syscall(SYS_wait4, pid, &ws, 0, 0) != pid || (ws & 0x7f))
        return -1;
    return (ws >> 8) & 0xff;
}

int main(int argc, char **argv)
{
    if (argc > 1 && !strcmp(argv[1], "child"))
        return report();
    if (getuid() != 0)
        SKIP("making a set-user-id root file needs root");
    CHECK(argc > 1);
    /* The copies go to /tmp, with the library to preload: the other user
     * may not reach the folder the test was built in. */
    char dir[64], secure[96], plain[96], preload[96], zone[96];
    snprintf(dir, sizeof dir, "/tmp/vela-setuid-%d", (int)getpid());
    CHECK_INT(mkdir(dir, 0755), 0);
    snprintf(secure, sizeof secure, "%s/secure", dir);
    snprintf(plain, sizeof plain, "%s/plain", dir);
    snprintf(preload, sizeof preload, "%s/libpreload.so", dir);
    snprintf(zone, sizeof zone, "%s/zone", dir);
    CHECK_INT(copy_file("/proc/self/exe", secure, S_ISUID | 0755), 0);
    CHECK_INT(copy_file("/proc/self/exe", plain, 0755), 0);
    CHECK_INT(copy_file(argc > 1 ? argv[1] : "", preload, 0755), 0);
    CHECK_INT(copy_file(ZONE, zone, 0644), 0);

    CHECK_INT(run_as_user(secure, preload, zone),
              FROM_FD0_OPEN | FROM_FD1_OPEN | FROM_HIDDEN | FROM_AT_SECURE | FROM_IDS);
    CHECK_INT(run_as_user(plain, preload, zone), (_DYNAMIC ? FROM_PRELOADED : 0) | FROM_TZ_FILE);

    unlink(secure);
    unlink(plain);
    unlink(preload);
    unlink(zone);
    rmdir(dir);
    return check_done();
}
