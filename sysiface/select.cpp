// Waiting on several descriptors with a timeout: ppoll, pselect, select.
// Each uses the 64-bit-time call, and on a kernel without it the old one
// with the seconds clamped to its range (a wait past 2038 is as good as
// one until then).  All are cancellation points.
#include "runtime/kernel/signal.h"
#include "runtime/kernel/time.h"
#include <errno.h>
#include <limits.h>
#include <poll.h>
#include <sys/select.h>

using namespace vela;

namespace {

KernelTime32 clamp32(const KernelTime64 &t)
{
    long long s = t.sec;
    return {s > kTime32Max ? kTime32Max : s < -kTime32Max - 1 ? -kTime32Max - 1 : (long)s, (long)t.nsec};
}

// pselect6's sixth argument: the mask and its size, or none.
struct MaskArg {
    const void *mask;
    size_t size;
};

// The kernel writes what is left of the timeout back into `t`.
long select_call(int n, fd_set *r, fd_set *w, fd_set *e, KernelTime64 *t, const sigset_t *mask)
{
    MaskArg m = {mask, kSigsetBytes};
    const MaskArg *mp = mask ? &m : nullptr;
    long res = sys_cp(__NR_pselect6_time64, n, r, w, e, t, mp);
    if (res != -ENOSYS)
        return res;
    KernelTime32 old, *op = nullptr;
    if (t) {
        old = clamp32(*t);
        op = &old;
    }
    res = sys_cp(__NR_pselect6, n, r, w, e, op, mp);
    if (t)
        *t = {old.sec, old.nsec};
    return res;
}

} // namespace

VELA_EXPORT int __ppoll_time64(struct pollfd *fds, nfds_t n, const struct timespec *ts, const sigset_t *mask)
{
    KernelTime64 k, *kp = nullptr;
    if (ts) {
        k = {ts->tv_sec, ts->tv_nsec};
        kp = &k;
    }
    long r = sys_cp(__NR_ppoll_time64, fds, n, kp, mask, kSigsetBytes);
    if (r == -ENOSYS) {
        KernelTime32 old;
        if (ts)
            old = clamp32(k);
        r = sys_cp(__NR_ppoll, fds, n, ts ? &old : nullptr, mask, kSigsetBytes);
    }
    return (int)finish_syscall(r);
}

// POSIX leaves the timeout alone; the caller's copy is not written.
VELA_EXPORT int __pselect_time64(int n, fd_set *__restrict r, fd_set *__restrict w, fd_set *__restrict e,
                                 const struct timespec *__restrict ts, const sigset_t *__restrict mask)
{
    KernelTime64 k, *kp = nullptr;
    if (ts) {
        k = {ts->tv_sec, ts->tv_nsec};
        kp = &k;
    }
    return (int)finish_syscall(select_call(n, r, w, e, kp, mask));
}

// The timeval becomes a timespec, saturating rather than overflowing for
// a huge one; as on Linux generally, what is left of it is stored back.
VELA_EXPORT int __select_time64(int n, fd_set *__restrict r, fd_set *__restrict w, fd_set *__restrict e,
                                struct timeval *__restrict tv)
{
    if (!tv)
        return (int)finish_syscall(select_call(n, r, w, e, nullptr, nullptr));
    if (tv->tv_sec < 0 || tv->tv_usec < 0)
        return (int)set_errno(EINVAL);
    long long extra = tv->tv_usec / kMicrosPerSecond;
    KernelTime64 k;
    if (tv->tv_sec > LLONG_MAX - extra)
        k = {LLONG_MAX, kNanosPerSecond - 1};
    else
        k = {tv->tv_sec + extra, (long long)(tv->tv_usec % kMicrosPerSecond) * kNanosPerMicro};
    long res = select_call(n, r, w, e, &k, nullptr);
    if (res >= 0 || res == -EINTR) {
        tv->tv_sec = k.sec;
        tv->tv_usec = k.nsec / kNanosPerMicro;
    }
    return (int)finish_syscall(res);
}
