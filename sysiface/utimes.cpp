// Setting file times.  Every form becomes utimensat_time64 on a pair of
// kernel 64-bit time records; a kernel without it gets the old utimensat
// when both times fit its 32-bit seconds, and EOVERFLOW when they do not
// (truncating them would set another date without a word).
#include "runtime/kernel/time.h"
#include "runtime/syscall.h"
#include <errno.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/time.h>
#include <utime.h>

using namespace vela;

namespace {


// `t` null means "both times now", as for the kernel.
long set_times(int dir, const char *path, const KernelTime64 *t, int flags)
{
    long r = sys(__NR_utimensat_time64, dir, path, t, flags);
    if (r != -ENOSYS)
        return r;
    KernelTime32 old[2], *p = nullptr;
    if (t) {
        for (int i = 0; i < 2; i++) {
            if (t[i].sec != (long)t[i].sec)
                return -EOVERFLOW;
            old[i] = {(long)t[i].sec, (long)t[i].nsec};
        }
        p = old;
    }
    return sys(__NR_utimensat, dir, path, p, flags);
}

// The public timespec has padding where the kernel's record has the high
// word of the nanoseconds: each pair is copied into the kernel's form.
long set_timespecs(int dir, const char *path, const struct timespec *ts, int flags)
{
    if (!ts)
        return set_times(dir, path, nullptr, flags);
    KernelTime64 k[2] = {{ts[0].tv_sec, ts[0].tv_nsec}, {ts[1].tv_sec, ts[1].tv_nsec}};
    return set_times(dir, path, k, flags);
}

long set_timevals(int dir, const char *path, const struct timeval *tv, int flags)
{
    if (!tv)
        return set_times(dir, path, nullptr, flags);
    KernelTime64 k[2];
    for (int i = 0; i < 2; i++) {
        if ((unsigned long)tv[i].tv_usec >= (unsigned long)kMicrosPerSecond)
            return -EINVAL;
        k[i] = {tv[i].tv_sec, tv[i].tv_usec * kNanosPerMicro};
    }
    return set_times(dir, path, k, flags);
}

} // namespace

VELA_EXPORT int __utimensat_time64(int dir, const char *path, const struct timespec ts[2], int flags)
{
    return (int)finish_syscall(set_timespecs(dir, path, ts, flags));
}

VELA_EXPORT int __futimens_time64(int fd, const struct timespec ts[2])
{
    return (int)finish_syscall(set_timespecs(fd, nullptr, ts, 0));
}

VELA_EXPORT int __utimes_time64(const char *path, const struct timeval tv[2])
{
    return (int)finish_syscall(set_timevals(AT_FDCWD, path, tv, 0));
}

VELA_EXPORT int __lutimes_time64(const char *path, const struct timeval tv[2])
{
    return (int)finish_syscall(set_timevals(AT_FDCWD, path, tv, AT_SYMLINK_NOFOLLOW));
}

VELA_EXPORT int __futimes_time64(int fd, const struct timeval tv[2])
{
    return (int)finish_syscall(set_timevals(fd, nullptr, tv, 0));
}

VELA_EXPORT int __futimesat_time64(int dir, const char *path, const struct timeval tv[2])
{
    return (int)finish_syscall(set_timevals(dir, path, tv, 0));
}

VELA_EXPORT int __utime64(const char *path, const struct utimbuf *u)
{
    if (!u)
        return (int)finish_syscall(set_times(AT_FDCWD, path, nullptr, 0));
    KernelTime64 k[2] = {{u->actime, 0}, {u->modtime, 0}};
    return (int)finish_syscall(set_times(AT_FDCWD, path, k, 0));
}
