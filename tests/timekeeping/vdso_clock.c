/* The clocks through the kernel's vDSO.  Its readings agree with the
 * system call's; and once a filter makes the clock system calls fail,
 * clock_gettime, time, gettimeofday and timed waits still work, because
 * they never enter the kernel for the clock, while a clock the vDSO hands
 * back to the kernel reports the filter's error.  qemu-user maps no vDSO:
 * there the test skips. */
#include <errno.h>
#include <linux/filter.h>
#include <linux/seccomp.h>
#include <semaphore.h>
#include <stddef.h>
#include <sys/auxv.h>
#include <sys/prctl.h>
#include <sys/syscall.h>
#include <sys/time.h>
#include <time.h>
#include <unistd.h>
#include "check.h"

static long long ns(const struct timespec *t) { return t->tv_sec * 1000000000LL + t->tv_nsec; }

/* The kernel's 64-bit record, read by the system call itself. */
static long long kernel_now(int clock)
{
    struct timespec t;
    if (syscall(SYS_clock_gettime64, clock, &t))
        return -1;
    return ns(&t);
}

static int refuse_clock_calls(void)
{
    struct sock_filter code[] = {
        BPF_STMT(BPF_LD | BPF_W | BPF_ABS, offsetof(struct seccomp_data, nr)),
        BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, SYS_clock_gettime64, 3, 0),
        BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, SYS_clock_gettime, 2, 0),
        BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, SYS_gettimeofday, 1, 0),
        BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ALLOW),
        BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ERRNO | EPERM),
    };
    struct sock_fprog prog = {sizeof code / sizeof code[0], code};
    if (prctl(PR_SET_NO_NEW_PRIVS, 1, 0, 0, 0))
        return -1;
    return prctl(PR_SET_SECCOMP, SECCOMP_MODE_FILTER, &prog, 0, 0);
}

int main(void)
{
    if (!getauxval(AT_SYSINFO_EHDR))
        SKIP("no vDSO here (qemu-user maps none)");

    static const int clocks[] = {CLOCK_REALTIME, CLOCK_MONOTONIC, CLOCK_MONOTONIC_RAW, CLOCK_BOOTTIME};
    for (unsigned i = 0; i < sizeof clocks / sizeof clocks[0]; i++) {
        CASE_AT(clocks[i]);
        struct timespec t;
        long long before = kernel_now(clocks[i]);
        CHECK_INT(clock_gettime(clocks[i], &t), 0);
        long long after = kernel_now(clocks[i]);
        CHECK(before >= 0 && before <= ns(&t) && ns(&t) <= after);
        CHECK(t.tv_nsec >= 0 && t.tv_nsec < 1000000000L);
    }
    CASE_AT(-1);

    if (refuse_clock_calls())
        SKIP("this kernel has no system-call filters");
    CHECK_INT(kernel_now(CLOCK_MONOTONIC), -1);
    CHECK_INT(errno, EPERM);

    struct timespec a, b;
    CHECK_INT(clock_gettime(CLOCK_MONOTONIC, &a), 0);
    CHECK_INT(clock_gettime(CLOCK_MONOTONIC, &b), 0);
    CHECK(ns(&b) >= ns(&a));
    CHECK(time(NULL) > 1600000000);
    struct timeval tv;
    CHECK_INT(gettimeofday(&tv, NULL), 0);
    CHECK(tv.tv_sec > 1600000000);

    /* A timed wait reads the clock for its deadline. */
    sem_t s;
    sem_init(&s, 0, 0);
    struct timespec until;
    CHECK_INT(clock_gettime(CLOCK_REALTIME, &until), 0);
    until.tv_nsec += 20000000;
    if (until.tv_nsec >= 1000000000L) {
        until.tv_sec++;
        until.tv_nsec -= 1000000000L;
    }
    errno = 0;
    CHECK_INT(sem_timedwait(&s, &until), -1);
    CHECK_INT(errno, ETIMEDOUT);

    /* The process's processor-time clock is the kernel's: the vDSO passes
     * it on, and the filter's error comes back as the call's. */
    errno = 0;
    CHECK_INT(clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &a), -1);
    CHECK_INT(errno, EPERM);
    return check_done();
}
