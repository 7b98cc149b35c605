/* Process-wide wrappers: priorities and nice, resource limits and usage,
 * scheduling, prctl, personality, random bytes, identity, terminal and
 * login names, record locks.
 * vela-test: env=LOGNAME=vela-user
 * vela-test: kernel-env=VELA_KERNEL_MACHINE=1
 */
#include "check.h"
#include <errno.h>
#include <fcntl.h>
#include <limits.h>
#include <sched.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/ioctl.h>
#include <sys/personality.h>
#include <sys/prctl.h>
#include <sys/random.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/time.h>
#include <unistd.h>

static volatile unsigned long spin;

int main(void)
{
    /* nice: relative to the current value, clamped at 19. */
    int base = getpriority(PRIO_PROCESS, 0);
    CHECK(base >= -20 && base <= 19);
    errno = 0;
    CHECK_INT(nice(0), base);
    CHECK_INT(errno, 0);
    CHECK_INT(nice(100), 19);
    CHECK_INT(getpriority(PRIO_PROCESS, 0), 19);
    CHECK_INT(nice(1), 19);
    errno = 0;
    CHECK_INT(getpriority(PRIO_PROCESS, 0), 19);
    CHECK_INT(errno, 0);
    CHECK_INT(setpriority(PRIO_PROCESS, 0, 19), 0);
    errno = 0;
    CHECK_INT(getpriority(99, 0), -1);
    CHECK_INT(errno, EINVAL);

    /* Resource limits: 64-bit values round-trip; prlimit reads the old. */
    struct rlimit rl, old;
    CHECK_INT(getrlimit(RLIMIT_NOFILE, &rl), 0);
    CHECK(rl.rlim_cur <= rl.rlim_max);
    rl.rlim_cur = 64;
    CHECK_INT(setrlimit(RLIMIT_NOFILE, &rl), 0);
    CHECK_INT(prlimit(0, RLIMIT_NOFILE, NULL, &old), 0);
    CHECK_UINT(old.rlim_cur, 64);
    CHECK_UINT(old.rlim_max, rl.rlim_max);
    errno = 0;
    CHECK_INT(getrlimit(99, &rl), -1);
    CHECK_INT(errno, EINVAL);
    CHECK_INT(getrlimit(RLIMIT_FSIZE, &rl), 0);
    if (rl.rlim_max == RLIM_INFINITY) {
        /* A limit above 4 GiB is not cut to 32 bits by the library.  A
         * 32-bit kernel keeps limits in 32 bits itself and reports such a
         * limit as unlimited; qemu-user keeps all 64. */
        rl.rlim_cur = 5ULL << 30;
        CHECK_INT(setrlimit(RLIMIT_FSIZE, &rl), 0);
        CHECK_INT(getrlimit(RLIMIT_FSIZE, &old), 0);
        if (getenv("VELA_KERNEL_MACHINE") && old.rlim_cur == RLIM_INFINITY)
            old.rlim_cur = 5ULL << 30;
        CHECK_UINT(old.rlim_cur, 5ULL << 30);
        rl.rlim_cur = RLIM_INFINITY;
        CHECK_INT(setrlimit(RLIMIT_FSIZE, &rl), 0);
    }

    /* getrusage: the kernel's 32-bit times widened in place. Spin a
     * little so there is user time to see. */
    struct rusage ru;
    memset(&ru, 0xff, sizeof ru);
    for (spin = 0; spin < 3000000; spin++) {
    }
    CHECK_INT(getrusage(RUSAGE_SELF, &ru), 0);
    CHECK(ru.ru_utime.tv_sec >= 0 && ru.ru_utime.tv_usec >= 0 && ru.ru_utime.tv_usec < 1000000);
    CHECK(ru.ru_stime.tv_sec >= 0 && ru.ru_stime.tv_usec >= 0 && ru.ru_stime.tv_usec < 1000000);
    CHECK(ru.ru_utime.tv_sec > 0 || ru.ru_utime.tv_usec > 0);
    CHECK(ru.ru_maxrss > 0);
    CHECK(ru.ru_nivcsw >= 0 && ru.ru_nvcsw >= 0);
    errno = 0;
    CHECK_INT(getrusage(5, &ru), -1);
    CHECK_INT(errno, EINVAL);

    /* Scheduling. */
    CHECK(sched_getcpu() >= 0);
    CHECK_INT(sched_get_priority_max(SCHED_FIFO), 99);
    CHECK_INT(sched_get_priority_min(SCHED_FIFO), 1);
    errno = 0;
    CHECK_INT(sched_get_priority_max(77), -1);
    CHECK_INT(errno, EINVAL);
    CHECK_INT(sched_yield(), 0);
    struct sched_param sp;
    errno = 0;
    CHECK_INT(sched_getparam(0, &sp), -1);
    CHECK_INT(errno, ENOSYS);
    errno = 0;
    CHECK_INT(sched_getscheduler(0), -1);
    CHECK_INT(errno, ENOSYS);
    struct timespec ts;
    CHECK_INT(sched_rr_get_interval(0, &ts), 0);
    CHECK(ts.tv_sec >= 0 && ts.tv_nsec >= 0 && ts.tv_nsec < 1000000000);
    /* The part of the set past what the kernel wrote is cleared. */
    cpu_set_t *big = CPU_ALLOC(4096);
    size_t bigsize = CPU_ALLOC_SIZE(4096);
    memset(big, 0xff, bigsize);
    CHECK_INT(sched_getaffinity(0, bigsize, big), 0);
    CHECK(!CPU_ISSET_S(4000, bigsize, big));
    CHECK(CPU_COUNT_S(bigsize, big) >= 1);
    CHECK_INT(sched_setaffinity(0, bigsize, big), 0);
    CPU_FREE(big);

    /* prctl with its four further words; personality queried. */
    char name[16] = {0};
    CHECK_INT(prctl(PR_SET_NAME, "vela-proc", 0, 0, 0), 0);
    CHECK_INT(prctl(PR_GET_NAME, name, 0, 0, 0), 0);
    CHECK_STR(name, "vela-proc");
    errno = 0;
    CHECK_INT(prctl(-1, 0, 0, 0, 0), -1);
    CHECK_INT(errno, EINVAL);
    int pers = personality(0xffffffff);
    CHECK(pers >= 0);
    CHECK_INT(personality(pers), pers);

    /* Random bytes. */
    unsigned char rnd[300] = {0}, zero[300] = {0};
    CHECK_INT(getrandom(rnd, sizeof rnd, 0), (long)sizeof rnd);
    CHECK(memcmp(rnd, zero, sizeof rnd) != 0);
    memset(rnd, 0, sizeof rnd);
    CHECK_INT(getentropy(rnd, 256), 0);
    CHECK(memcmp(rnd + 200, zero, 56) != 0);
    errno = 0;
    CHECK_INT(getentropy(rnd, 257), -1);
    CHECK_INT(errno, EIO);
    CHECK_INT(getrandom(rnd, 16, GRND_NONBLOCK), 16);

    /* Identity. */
    uid_t r, e, s;
    gid_t gr, ge, gs;
    CHECK_INT(getresuid(&r, &e, &s), 0);
    CHECK_UINT(r, getuid());
    CHECK_UINT(e, geteuid());
    CHECK_INT(getresgid(&gr, &ge, &gs), 0);
    CHECK_UINT(gr, getgid());
    CHECK_INT(setfsuid(-1), (int)geteuid());
    CHECK_INT(issetugid(), 0);
    char dom[65];
    CHECK_INT(getdomainname(dom, sizeof dom), 0);
    errno = 0;
    CHECK_INT(getdomainname(dom, 0), -1);
    CHECK_INT(errno, EINVAL);

    /* Names: login from the environment; terminals. */
    CHECK_STR(getlogin(), "vela-user");
    char lb[16];
    CHECK_INT(getlogin_r(lb, sizeof lb), 0);
    CHECK_STR(lb, "vela-user");
    CHECK_INT(getlogin_r(lb, 9), ERANGE);
    CHECK_STR(ctermid(NULL), "/dev/tty");
    char ct[L_ctermid];
    CHECK_PTR(ctermid(ct), ct);
    CHECK_STR(ct, "/dev/tty");
    int pfd[2];
    CHECK_INT(pipe(pfd), 0);
    errno = 0;
    CHECK_PTR(ttyname(pfd[0]), NULL);
    CHECK_INT(errno, ENOTTY);
    CHECK_INT(ttyname_r(pfd[0], lb, sizeof lb), ENOTTY);
    CHECK_INT(ttyname_r(-1, lb, sizeof lb), EBADF);
    int m = open("/dev/ptmx", O_RDWR | O_NOCTTY);
    if (m >= 0) {
        int unlock = 0, n = -1;
        char want[32], got[32];
        ioctl(m, TIOCSPTLCK, &unlock);
        CHECK_INT(ioctl(m, TIOCGPTN, &n), 0);
        snprintf(want, sizeof want, "/dev/pts/%d", n);
        int sl = open(want, O_RDWR | O_NOCTTY);
        CHECK(sl >= 0);
        CHECK_STR(ttyname(sl), want);
        CHECK_INT(ttyname_r(sl, got, sizeof got), 0);
        CHECK_STR(got, want);
        CHECK_INT(ttyname_r(sl, got, 5), ERANGE);
        close(sl);
        close(m);
    }

    /* lockf: locks of this process never conflict with themselves. */
    char path[64];
    snprintf(path, sizeof path, "/tmp/vela-lockf-%d", (int)getpid());
    int fd = open(path, O_CREAT | O_RDWR, 0600);
    CHECK_INT(lockf(fd, F_TLOCK, 10), 0);
    CHECK_INT(lockf(fd, F_TEST, 10), 0);
    CHECK_INT(lockf(fd, F_ULOCK, 10), 0);
    CHECK_INT(lockf(fd, F_LOCK, 0), 0);
    errno = 0;
    CHECK_INT(lockf(fd, 9, 0), -1);
    CHECK_INT(errno, EINVAL);
    CHECK_INT(flock(fd, LOCK_EX | LOCK_NB), 0);
    CHECK_INT(flock(fd, LOCK_UN), 0);
    CHECK_INT(posix_close(fd, 0), 0);
    errno = 0;
    CHECK_INT(posix_close(fd, 0), -1);
    CHECK_INT(errno, EBADF);
    unlink(path);
    return check_done();
}
