/* Configuration queries: the table's answers, the computed ones, and
 * unknown names. */
#include "check.h"
#include <errno.h>
#include <limits.h>
#include <sched.h>
#include <string.h>
#include <sys/resource.h>
#include <sys/sysinfo.h>
#include <unistd.h>

int main(void)
{
    /* Unknown names: past the table, in its unnamed gap, negative. */
    static const int unknown[] = {251, 252, 1000, -1, 200, 234, INT_MIN};
    for (unsigned i = 0; i < sizeof unknown / sizeof *unknown; i++) {
        CASE_AT(i);
        errno = 0;
        CHECK_INT(sysconf(unknown[i]), -1);
        CHECK_INT(errno, EINVAL);
    }
    CASE_AT(-1);

    static const struct { int name; long value; } fixed[] = {
        {_SC_CLK_TCK, 100}, {_SC_NGROUPS_MAX, 32}, {_SC_VERSION, 200809}, {_SC_ARG_MAX, 131072},
        {_SC_MQ_PRIO_MAX, 32768}, {_SC_SEM_VALUE_MAX, 0x7fffffff}, {_SC_IOV_MAX, 1024},
        {_SC_HOST_NAME_MAX, 255}, {_SC_XOPEN_VERSION, 700}, {_SC_DELAYTIMER_MAX, 0x7fffffff},
        {_SC_STREAMS, 0}, {_SC_THREADS, 200809}, {_SC_RAW_SOCKETS, 200809}, {_SC_SYMLOOP_MAX, 40},
        {_SC_TRACE, -1}, {_SC_PASS_MAX, -1},
    };
    for (unsigned i = 0; i < sizeof fixed / sizeof *fixed; i++) {
        CASE_AT(i);
        errno = 0;
        CHECK_INT(sysconf(fixed[i].name), fixed[i].value);
        CHECK_INT(errno, 0);
    }
    CASE_AT(-1);

    /* The page size is the kernel's (qemu-ppc's pages are 4 KiB). */
    CHECK_INT(sysconf(_SC_PAGESIZE), 4096);
    CHECK_INT(sysconf(_SC_PAGE_SIZE), getpagesize());
    CHECK(sysconf(_SC_MINSIGSTKSZ) >= 4096);
    CHECK_INT(sysconf(_SC_SIGSTKSZ), sysconf(_SC_MINSIGSTKSZ) + 6144);

    /* Processors: the affinity mask's count. */
    cpu_set_t set;
    CHECK_INT(sched_getaffinity(0, sizeof set, &set), 0);
    CHECK_INT(sysconf(_SC_NPROCESSORS_ONLN), CPU_COUNT(&set));
    CHECK_INT(get_nprocs(), CPU_COUNT(&set));
    CHECK_INT(get_nprocs_conf(), sysconf(_SC_NPROCESSORS_CONF));
    CHECK(get_nprocs() >= 1);
    /* Memory: sysinfo's, in pages. */
    struct sysinfo si;
    CHECK_INT(sysinfo(&si), 0);
    long long total = (long long)si.totalram * (si.mem_unit ? si.mem_unit : 1) / 4096;
    CHECK_INT(sysconf(_SC_PHYS_PAGES), total > LONG_MAX ? LONG_MAX : total);
    CHECK_INT(get_phys_pages(), sysconf(_SC_PHYS_PAGES));
    /* Not compared with the total: qemu-user cuts the host's byte counts
     * to 32 bits, so free memory can read as more than all of it. */
    CHECK(get_avphys_pages() > 0);

    /* Limits follow the resource limit. */
    struct rlimit rl;
    CHECK_INT(getrlimit(RLIMIT_NOFILE, &rl), 0);
    rl.rlim_cur = 77;
    CHECK_INT(setrlimit(RLIMIT_NOFILE, &rl), 0);
    CHECK_INT(sysconf(_SC_OPEN_MAX), 77);
    CHECK_INT(getdtablesize(), 77);
    CHECK_INT(getrlimit(RLIMIT_NPROC, &rl), 0);
    CHECK_INT(sysconf(_SC_CHILD_MAX), rl.rlim_cur == RLIM_INFINITY ? -1 : (long)rl.rlim_cur);
    /* An unlimited one reads as -1 (the stack limit can be raised to
     * unlimited without privilege when its hard limit is). */
    CHECK_INT(getrlimit(RLIMIT_CORE, &rl), 0);
    if (rl.rlim_max == RLIM_INFINITY) {
        rl.rlim_cur = RLIM_INFINITY;
        CHECK_INT(setrlimit(RLIMIT_CORE, &rl), 0);
        CHECK_INT(getrlimit(RLIMIT_CORE, &rl), 0);
        CHECK(rl.rlim_cur == RLIM_INFINITY);
    }

    /* pathconf and fpathconf: the same table whatever the file. */
    CHECK_INT(pathconf("/", _PC_NAME_MAX), 255);
    CHECK_INT(pathconf("/nonexistent", _PC_PATH_MAX), 4096);
    CHECK_INT(fpathconf(0, _PC_PIPE_BUF), 4096);
    CHECK_INT(fpathconf(-1, _PC_FILESIZEBITS), 64);
    CHECK_INT(pathconf("/", _PC_2_SYMLINKS), 1);
    errno = 0;
    CHECK_INT(pathconf("/", _PC_SYMLINK_MAX), -1);
    CHECK_INT(errno, 0);
    static const int bad_pc[] = {21, -1, 1000};
    for (unsigned i = 0; i < sizeof bad_pc / sizeof *bad_pc; i++) {
        CASE_AT(i);
        errno = 0;
        CHECK_INT(pathconf("/", bad_pc[i]), -1);
        CHECK_INT(errno, EINVAL);
        errno = 0;
        CHECK_INT(fpathconf(0, bad_pc[i]), -1);
        CHECK_INT(errno, EINVAL);
    }
    CASE_AT(-1);

    /* confstr: the length with terminator, whatever fits. */
    char buf[32];
    memset(buf, 'x', sizeof buf);
    CHECK_INT(confstr(_CS_PATH, buf, 5), 14);
    CHECK_STR(buf, "/bin");
    CHECK_INT(buf[5], 'x');
    CHECK_INT(confstr(_CS_PATH, NULL, 0), 14);
    CHECK_INT(confstr(_CS_PATH, buf, sizeof buf), 14);
    CHECK_STR(buf, "/bin:/usr/bin");
    buf[0] = 'x';
    CHECK_INT(confstr(_CS_PATH, buf, 1), 14);
    CHECK_INT(buf[0], 0);
    CHECK_INT(confstr(_CS_POSIX_V7_ILP32_OFFBIG_CFLAGS, buf, sizeof buf), 1);
    CHECK_STR(buf, "");
    errno = 0;
    CHECK_INT(confstr(2, buf, sizeof buf), 0);
    CHECK_INT(errno, EINVAL);
    errno = 0;
    CHECK_INT(confstr(1152, buf, sizeof buf), 0);
    CHECK_INT(errno, EINVAL);
    return check_done();
}
