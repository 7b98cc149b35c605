// Timers read through descriptors.  The 64-bit-time calls take the
// kernel's itimerspec of two 16-byte records; a kernel without them gets
// the old call when the times fit its 32-bit seconds, and EOVERFLOW when
// a time to set does not.
#include "runtime/kernel/time.h"
#include "runtime/syscall.h"
#include <errno.h>
#include <sys/timerfd.h>

using namespace vela;

namespace {

// Passed to the kernel by address, so the field order, interval before value, and the field widths
// are part of the system call interface.
struct KernelItimer64 {
    KernelTime64 interval, value;
};
struct KernelItimer32 {
    KernelTime32 interval, value;
};

KernelTime64 to_kernel(const struct timespec &t) { return {t.tv_sec, t.tv_nsec}; }

void from_kernel(struct timespec *t, const KernelTime64 &k)
{
    *t = {};
    t->tv_sec = k.sec;
    // The cast loses nothing for a valid nanosecond count, 0 to 999999999.
    t->tv_nsec = (long)k.nsec;
}

// Compares the seconds with themselves after a trip through the 32-bit long: 2147483647 survives,
// while 2147483648 comes back as -2147483648 and is refused.
bool fits32(const KernelTime64 &k) { return k.sec == (long)k.sec; }

void store(struct itimerspec *out, const KernelItimer64 &k)
{
    from_kernel(&out->it_interval, k.interval);
    from_kernel(&out->it_value, k.value);
}

KernelItimer64 widen(const KernelItimer32 &k)
{
    return {{k.interval.sec, k.interval.nsec}, {k.value.sec, k.value.nsec}};
}

} // namespace

VELA_EXPORT int timerfd_create(int clock, int flags)
{
    return (int)finish_syscall(sys(__NR_timerfd_create, clock, flags));
}

VELA_EXPORT int __timerfd_settime64(int fd, int flags, const struct itimerspec *nv, struct itimerspec *old)
{
    KernelItimer64 k = {to_kernel(nv->it_interval), to_kernel(nv->it_value)}, o;
    long r = sys(__NR_timerfd_settime64, fd, flags, &k, old ? &o : nullptr);
    if (r == -ENOSYS) {
        // Both times are checked before the old call is made, so EOVERFLOW leaves the timer as it
        // was.
        if (!fits32(k.interval) || !fits32(k.value))
            return (int)set_errno(EOVERFLOW);
        KernelItimer32 k32 = {{(long)k.interval.sec, (long)k.interval.nsec},
                              {(long)k.value.sec, (long)k.value.nsec}}, o32;
        r = sys(__NR_timerfd_settime, fd, flags, &k32, old ? &o32 : nullptr);
        o = widen(o32);
    }
    // Whichever call ran, o now holds the wide form, so one store serves both paths.
    if (!r && old)
        store(old, o);
    return (int)finish_syscall(r);
}

VELA_EXPORT int __timerfd_gettime64(int fd, struct itimerspec *cur)
{
    KernelItimer64 k;
    long r = sys(__NR_timerfd_gettime64, fd, &k);
    // Unlike setting, reading needs no range check: 32-bit seconds always fit the wider record.
    if (r == -ENOSYS) {
        KernelItimer32 k32;
        r = sys(__NR_timerfd_gettime, fd, &k32);
        k = widen(k32);
    }
    if (!r)
        store(cur, k);
    return (int)finish_syscall(r);
}
