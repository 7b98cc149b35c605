// recvmmsg, a cancellation point.  The time-out goes to the 64-bit-time
// call first and, on a kernel without it, to the old call as a 32-bit
// copy; received time stamps are rewritten as recvmsg does.
#include "resolver/socket/messages.h"
#include "runtime/kernel/time.h"
#include "timekeeping/clock.h"

VELA_EXPORT int __recvmmsg_time64(int fd, struct mmsghdr *v, unsigned int n, int flags, struct timespec *timeout)
{
    using namespace vela;
    const Time64 *t = reinterpret_cast<const Time64 *>(timeout);
    KernelTime64 wide;
    if (t)
        wide = {t->sec, t->nsec};
    // The control buffers' sizes, which the kernel overwrites: the first
    // few are kept (a larger batch rewrites time stamps in place only as
    // far as the kernel's used length leaves room).
    constexpr unsigned kKept = 64;
    size_t capacity[kKept];
    for (unsigned i = 0; i < n && i < kKept; i++)
        capacity[i] = v[i].msg_hdr.msg_controllen;
    long r = sys_cp(__NR_recvmmsg_time64, fd, v, n, flags, t ? &wide : nullptr);
    if (r == -ENOSYS) {
        KernelTime32 narrow;
        if (t) {
            if (t->sec != (long)t->sec)
                return (int)finish_syscall(-ENOTSUP);
            narrow = {(long)t->sec, t->nsec};
        }
        r = sys_cp(__NR_recvmmsg, fd, v, n, flags, t ? &narrow : nullptr);
    }
    if (r > 0)
        for (long i = 0; i < r; i++)
            convert_timestamps(&v[i].msg_hdr, i < (long)kKept ? capacity[i] : v[i].msg_hdr.msg_controllen);
    return (int)finish_syscall(r);
}
