// Files and descriptors at the kernel edge: the open and fcntl constants,
// the kernel's stat64 record, and the small operations more than one
// folder performs on a descriptor.
//
// The constants are the public headers' (<fcntl.h>, <sys/ioctl.h>,
// <poll.h>), which tests/headers/abi.c checks against the kernel's own;
// library code takes them from here and never spells them again.
#pragma once

#include "runtime/syscall.h"
#include <fcntl.h>
#include <poll.h>
#include <sys/ioctl.h>
#include <sys/uio.h>

namespace vela __attribute__((visibility("hidden"))) {

// The kernel's struct stat64 on 32-bit PowerPC (what fstat64 fills), not
// the public struct stat, whose layout is this library's own.
struct KernelStat64 {
    uint64_t dev;
    uint64_t ino;
    unsigned mode, nlink, uid, gid;
    uint64_t rdev;
    unsigned short pad2;
    long long size;
    int blksize;
    long long blocks;
    int atime, atime_nsec, mtime, mtime_nsec, ctime, ctime_nsec;
    unsigned unused4, unused5;
};
static_assert(sizeof(KernelStat64) == 104 && offsetof(KernelStat64, size) == 48);

// The kernel's iovec (readv, writev) with a byte pointer, so that the
// stream code can advance it without casts.
struct IoVec {
    const unsigned char *base;
    size_t len;
};
static_assert(sizeof(IoVec) == sizeof(struct iovec) &&
              offsetof(IoVec, base) == offsetof(struct iovec, iov_base) &&
              offsetof(IoVec, len) == offsetof(struct iovec, iov_len));

// Kernel values the public headers do not carry: pwritev2's flag for
// "write at the offset even on an O_APPEND descriptor" (<linux/fs.h>), and
// fchmodat2, newer than the kernel headers the system-call numbers were
// generated from.
constexpr int kRwfNoAppend = 0x20;
// statfs64's f_flags holds the mount flags (the public ST_* bits) only
// when the kernel sets this bit in it (<linux/statfs.h>'s ST_VALID).
constexpr unsigned long kStatfsFlagsValid = 0x0020;
constexpr long kNrFchmodat2 = 452;

// openat with the large-file flag this target needs, through the
// cancellation-point entry.  Kernels older than O_CLOEXEC ignore the flag,
// so it is also set afterwards.  Returns the descriptor or a negative
// error number.
inline long open_file(int dir, const char *path, int flags, unsigned mode)
{
    long fd = sys_cp(__NR_openat, dir, path, flags | O_LARGEFILE, mode);
    if (fd >= 0 && (flags & O_CLOEXEC))
        sys(__NR_fcntl64, fd, F_SETFD, FD_CLOEXEC);
    return fd;
}

// The kernel's stat64 record of a path (of the link itself when `follow`
// is false): 0 or a negative error number.
inline long stat_path(const char *path, KernelStat64 *st, bool follow = true)
{
    return sys(__NR_fstatat64, AT_FDCWD, path, st, follow ? 0 : AT_SYMLINK_NOFOLLOW);
}

// The raw result of asking whether fd is a terminal: 0 when it is (the
// window-size query succeeds), else the negative error number.
inline long terminal_probe(int fd)
{
    struct winsize ws;
    return sys(__NR_ioctl, fd, TIOCGWINSZ, &ws);
}

inline bool is_terminal(int fd) { return terminal_probe(fd) == 0; }

// lseek's kernel form: the 64-bit offset split high word first, the result
// stored through `result`.
inline long sys_lseek(int fd, long long off, int whence, long long *result)
{
    return sys(__NR__llseek, fd, hi_word(off), lo_word(off), result, whence);
}

} // namespace vela
