// The stat family.  Every entry ends in fstatat_into, which asks statx
// first (the one call that gives nanosecond times and 64-bit fields on
// every kernel that has it) and falls back to the stat64 calls.  The
// public struct stat carries the 32-bit time pairs of the old ABI in its
// first 104 bytes, so both are filled here, once.
#include "sysiface/stat.h"
#include "sysiface/proc_fd.h"
#include "runtime/kernel/files.h"
#include <errno.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>

namespace vela {

namespace {

// The old ABI's copy of a time: the low 32 bits of the seconds.
void set_times(struct stat *st, long long as, long an, long long ms, long mn, long long cs, long cn)
{
    st->st_atim = {};
    st->st_mtim = {};
    st->st_ctim = {};
    st->st_atim.tv_sec = as;
    st->st_atim.tv_nsec = an;
    st->st_mtim.tv_sec = ms;
    st->st_mtim.tv_nsec = mn;
    st->st_ctim.tv_sec = cs;
    st->st_ctim.tv_nsec = cn;
    st->__st_atim32 = {(long)as, an};
    st->__st_mtim32 = {(long)ms, mn};
    st->__st_ctim32 = {(long)cs, cn};
    st->__st_unused[0] = st->__st_unused[1] = 0;
}

void fill_from_statx(struct stat *st, const struct statx &x)
{
    st->st_dev = makedev(x.stx_dev_major, x.stx_dev_minor);
    st->st_ino = x.stx_ino;
    st->st_mode = x.stx_mode;
    st->st_nlink = x.stx_nlink;
    st->st_uid = x.stx_uid;
    st->st_gid = x.stx_gid;
    st->st_rdev = makedev(x.stx_rdev_major, x.stx_rdev_minor);
    st->__st_rdev_pad = 0;
    st->st_size = (off_t)x.stx_size;
    st->st_blksize = (blksize_t)x.stx_blksize;
    st->st_blocks = (blkcnt_t)x.stx_blocks;
    set_times(st, x.stx_atime.tv_sec, x.stx_atime.tv_nsec, x.stx_mtime.tv_sec, x.stx_mtime.tv_nsec,
              x.stx_ctime.tv_sec, x.stx_ctime.tv_nsec);
}

void fill_from_stat64(struct stat *st, const KernelStat64 &k)
{
    st->st_dev = k.dev;
    st->st_ino = k.ino;
    st->st_mode = k.mode;
    st->st_nlink = k.nlink;
    st->st_uid = k.uid;
    st->st_gid = k.gid;
    st->st_rdev = k.rdev;
    st->__st_rdev_pad = 0;
    st->st_size = k.size;
    st->st_blksize = k.blksize;
    st->st_blocks = k.blocks;
    set_times(st, k.atime, k.atime_nsec, k.mtime, k.mtime_nsec, k.ctime, k.ctime_nsec);
}

// The stat64 calls of a kernel without statx.  An O_PATH descriptor makes
// fstat64 fail with EBADF on old kernels although the descriptor is open:
// then the descriptor is asked by its /proc/self/fd name.
long stat64_fallback(int fd, const char *path, KernelStat64 *k, int flag)
{
    if ((flag & AT_EMPTY_PATH) && fd >= 0 && !*path) {
        long r = sys(__NR_fstat64, fd, k);
        if (r != -EBADF || sys(__NR_fcntl64, fd, F_GETFD) < 0)
            return r;
        r = sys(__NR_fstatat64, fd, "", k, AT_EMPTY_PATH);
        if (r != -EINVAL)
            return r;
        char name[kProcFdNameSize];
        proc_fd_name(name, fd);
        return sys(__NR_stat64, name, k);
    }
    if (fd == AT_FDCWD || *path == '/') {
        if (flag == AT_SYMLINK_NOFOLLOW)
            return sys(__NR_lstat64, path, k);
        if (!flag)
            return sys(__NR_stat64, path, k);
    }
    return sys(__NR_fstatat64, fd, path, k, flag);
}

} // namespace

long fstatat_without_statx(int fd, const char *path, struct stat *st, int flag)
{
    KernelStat64 k;
    long r = stat64_fallback(fd, path, &k, flag);
    if (!r)
        fill_from_stat64(st, k);
    return r;
}

long fstatat_into(int fd, const char *path, struct stat *st, int flag)
{
    struct statx x;
    long r = sys(__NR_statx, fd, path, flag | AT_NO_AUTOMOUNT, STATX_BASIC_STATS, &x);
    if (r != -ENOSYS) {
        if (!r)
            fill_from_statx(st, x);
        return r;
    }
    return fstatat_without_statx(fd, path, st, flag);
}

long fstat_into(int fd, struct stat *st)
{
    if (fd < 0)
        return -EBADF;
    return fstatat_into(fd, "", st, AT_EMPTY_PATH);
}

} // namespace vela

using namespace vela;

VELA_EXPORT int __fstatat_time64(int fd, const char *__restrict path, struct stat *__restrict st, int flag)
{
    return (int)finish_syscall(fstatat_into(fd, path, st, flag));
}

VELA_EXPORT int __fstat_time64(int fd, struct stat *st) { return (int)finish_syscall(fstat_into(fd, st)); }

VELA_EXPORT int __stat_time64(const char *__restrict path, struct stat *__restrict st)
{
    return (int)finish_syscall(fstatat_into(AT_FDCWD, path, st, 0));
}

VELA_EXPORT int __lstat_time64(const char *__restrict path, struct stat *__restrict st)
{
    return (int)finish_syscall(fstatat_into(AT_FDCWD, path, st, AT_SYMLINK_NOFOLLOW));
}
