// System V semaphores.
#include "runtime/kernel/ipc.h"
#include "runtime/kernel/time.h"
#include <errno.h>
#include <stdarg.h>
#include <sys/sem.h>
#include <time.h>

using namespace vela;

static_assert(offsetof(struct semid_ds, sem_otime) == 48 && offsetof(struct semid_ds, sem_nsems) == 64,
              "the kernel's semid64_ds");

VELA_EXPORT int semget(key_t key, int n, int flags)
{
    if (n > kSemMaxPerSet)
        return (int)set_errno(EINVAL);
    return (int)finish_syscall(ipc_call(kIpcSemget, key, n, flags));
}

VELA_EXPORT int semop(int id, struct sembuf *ops, size_t n)
{
    return (int)finish_syscall(ipc_call_cp(kIpcSemop, id, n, 0, ops));
}

namespace {
// The caller's union semun.  It must be read from the argument list as a
// union: this processor's calling convention passes unions by reference.
union SemArg {
    int val;
    void *ptr;
};
} // namespace

// The fourth argument, a union semun passed by value, exists only for
// the commands that use it; the kernel takes a pointer to it.
VELA_EXPORT int semctl(int id, int num, int cmd, ...)
{
    SemArg arg = {0};
    switch (cmd & ~kIpc64) {
    case IPC_SET: case IPC_STAT: case IPC_INFO: case GETALL: case SETVAL: case SETALL:
    case SEM_STAT: case SEM_INFO: case SEM_STAT_ANY: {
        va_list ap;
        va_start(ap, cmd);
        arg = va_arg(ap, SemArg);
        va_end(ap);
        break;
    }
    default:
        break;
    }
    return (int)finish_syscall(ipc_call(kIpcSemctl, id, num, cmd | kIpc64, &arg));
}

// The timeout rule of the 64-bit-time calls: the old form while the
// seconds fit it, the new one past that, clamped when the kernel lacks it.
VELA_EXPORT int __semtimedop_time64(int id, struct sembuf *ops, size_t n, const struct timespec *t)
{
    if (!t)
        return (int)finish_syscall(ipc_call_cp(kIpcSemtimedop, id, n, 0, ops, 0));
    long r = -ENOSYS;
    if (t->tv_sec != (long)t->tv_sec) {
        KernelTime64 k = {t->tv_sec, t->tv_nsec};
        r = sys_cp(__NR_semtimedop_time64, id, ops, n, &k);
    }
    if (r == -ENOSYS) {
        long long s = t->tv_sec;
        KernelTime32 k = {s > kTime32Max ? kTime32Max : s < -kTime32Max - 1 ? -kTime32Max - 1 : (long)s,
                          t->tv_nsec};
        r = ipc_call_cp(kIpcSemtimedop, id, n, 0, ops, &k);
    }
    return (int)finish_syscall(r);
}
