// POSIX message queues.  The kernel names a queue without the leading
// slash POSIX writes, so one is skipped: "/q" and "q" are the same queue.
#include "runtime/kernel/time.h"
#include "runtime/kernel/files.h"
#include <errno.h>
#include <mqueue.h>
#include <signal.h>
#include <stdarg.h>

using namespace vela;

namespace {

const char *queue_name(const char *name) { return *name == '/' ? name + 1 : name; }

// The timeout rule of the 64-bit-time calls: the new call first; on a
// kernel without it the old one, with the seconds clamped to its range
// (a wait until 2038 is as good as one until later).  No deadline: null.
// `prio` is the priority word of a send or the priority pointer of a
// receive.
template <long kNew, long kOld, class Buf>
long timed(mqd_t q, Buf msg, size_t n, long prio, const struct timespec *t)
{
    KernelTime64 k64, *p64 = nullptr;
    if (t) {
        k64 = {t->tv_sec, t->tv_nsec};
        p64 = &k64;
    }
    long r = sys_cp(kNew, q, msg, n, prio, p64);
    if (r != -ENOSYS)
        return r;
    KernelTime32 k32, *p32 = nullptr;
    if (t) {
        long long s = t->tv_sec;
        k32 = {s > kTime32Max ? kTime32Max : s < -kTime32Max - 1 ? -kTime32Max - 1 : (long)s, t->tv_nsec};
        p32 = &k32;
    }
    return sys_cp(kOld, q, msg, n, prio, p32);
}

} // namespace

// The mode and attributes are read only when the queue may be created.
VELA_EXPORT mqd_t mq_open(const char *name, int flags, ...)
{
    mode_t mode = 0;
    struct mq_attr *attr = nullptr;
    if (flags & O_CREAT) {
        va_list ap;
        va_start(ap, flags);
        mode = va_arg(ap, mode_t);
        attr = va_arg(ap, struct mq_attr *);
        va_end(ap);
    }
    return (mqd_t)finish_syscall(sys(__NR_mq_open, queue_name(name), flags, mode, attr));
}

// The kernel says EPERM where POSIX wants EACCES.
VELA_EXPORT int mq_unlink(const char *name)
{
    long r = sys(__NR_mq_unlink, queue_name(name));
    return (int)finish_syscall(r == -EPERM ? -EACCES : r);
}

VELA_EXPORT int mq_close(mqd_t q) { return (int)finish_syscall(sys(__NR_close, q)); }

VELA_EXPORT int mq_getattr(mqd_t q, struct mq_attr *attr)
{
    return (int)finish_syscall(sys(__NR_mq_getsetattr, q, 0, attr));
}

VELA_EXPORT int mq_setattr(mqd_t q, const struct mq_attr *__restrict attr, struct mq_attr *__restrict old)
{
    return (int)finish_syscall(sys(__NR_mq_getsetattr, q, attr, old));
}

VELA_EXPORT int __mq_timedsend_time64(mqd_t q, const char *msg, size_t n, unsigned prio,
                                      const struct timespec *t)
{
    return (int)finish_syscall(timed<__NR_mq_timedsend_time64, __NR_mq_timedsend>(q, msg, n, prio, t));
}

VELA_EXPORT ssize_t __mq_timedreceive_time64(mqd_t q, char *__restrict msg, size_t n,
                                             unsigned *__restrict prio, const struct timespec *__restrict t)
{
    return finish_syscall(
        timed<__NR_mq_timedreceive_time64, __NR_mq_timedreceive>(q, msg, n, (long)(uintptr_t)prio, t));
}

VELA_EXPORT int mq_send(mqd_t q, const char *msg, size_t n, unsigned prio)
{
    return (int)finish_syscall(timed<__NR_mq_timedsend_time64, __NR_mq_timedsend>(q, msg, n, prio, nullptr));
}

VELA_EXPORT ssize_t mq_receive(mqd_t q, char *msg, size_t n, unsigned *prio)
{
    return finish_syscall(
        timed<__NR_mq_timedreceive_time64, __NR_mq_timedreceive>(q, msg, n, (long)(uintptr_t)prio, nullptr));
}
