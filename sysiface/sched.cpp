// Scheduling of the process: affinity, the CPU in use, priorities' range,
// yielding.  The per-process policy and parameter calls are not offered:
// on Linux they act on one thread, which POSIX does not mean (the thread
// forms are the pthread ones).
#include "runtime/kernel/time.h"
#include "runtime/syscall.h"
#include <errno.h>
#include <sched.h>
#include <string.h>
#include <time.h>

using namespace vela;

VELA_EXPORT int __sched_cpucount(size_t size, const cpu_set_t *set)
{
    auto *b = (const unsigned char *)set;
    int n = 0;
    for (size_t i = 0; i < size; i++)
        n += __builtin_popcount(b[i]);
    return n;
}

// The kernel writes as many bytes as its own mask has; the rest of the
// caller's set is cleared, so that it reads as "not allowed".
VELA_EXPORT int sched_getaffinity(pid_t pid, size_t size, cpu_set_t *set)
{
    long r = sys(__NR_sched_getaffinity, pid, size, set);
    if (r < 0)
        return (int)finish_syscall(r);
    if ((size_t)r < size)
        memset((char *)set + r, 0, size - (size_t)r);
    return 0;
}

VELA_EXPORT int sched_setaffinity(pid_t pid, size_t size, const cpu_set_t *set)
{
    return (int)finish_syscall(sys(__NR_sched_setaffinity, pid, size, set));
}

VELA_EXPORT int sched_getcpu()
{
    unsigned cpu;
    long r = sys(__NR_getcpu, &cpu, 0, 0);
    return r ? (int)finish_syscall(r) : (int)cpu;
}

VELA_EXPORT int sched_getparam(pid_t, struct sched_param *) { return (int)set_errno(ENOSYS); }
VELA_EXPORT int sched_setparam(pid_t, const struct sched_param *) { return (int)set_errno(ENOSYS); }
VELA_EXPORT int sched_getscheduler(pid_t) { return (int)set_errno(ENOSYS); }
VELA_EXPORT int sched_setscheduler(pid_t, int, const struct sched_param *) { return (int)set_errno(ENOSYS); }

VELA_EXPORT int sched_get_priority_max(int policy)
{
    return (int)finish_syscall(sys(__NR_sched_get_priority_max, policy));
}

VELA_EXPORT int sched_get_priority_min(int policy)
{
    return (int)finish_syscall(sys(__NR_sched_get_priority_min, policy));
}

VELA_EXPORT int sched_yield() { return (int)sys(__NR_sched_yield); }

VELA_EXPORT int __sched_rr_get_interval_time64(pid_t pid, struct timespec *ts)
{
    KernelTime64 k;
    long r = sys(__NR_sched_rr_get_interval_time64, pid, &k);
    if (r == -ENOSYS) {
        KernelTime32 old;
        r = sys(__NR_sched_rr_get_interval, pid, &old);
        k = {old.sec, old.nsec};
    }
    if (!r) {
        *ts = {};
        ts->tv_sec = k.sec;
        ts->tv_nsec = (long)k.nsec;
    }
    return (int)finish_syscall(r);
}
