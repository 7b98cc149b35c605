// Kernel constants the stream layer passes to system calls (values of this
// target, from the kernel's interface), and small typed system-call
// helpers shared by the stream files.
#pragma once

#include "runtime/syscall.h"

namespace vela __attribute__((visibility("hidden"))) {

constexpr int kO_RDONLY = 0;
constexpr int kO_WRONLY = 1;
constexpr int kO_RDWR = 2;
constexpr int kO_ACCMODE = 3;
constexpr int kO_CREAT = 0100;
constexpr int kO_EXCL = 0200;
constexpr int kO_TRUNC = 01000;
constexpr int kO_APPEND = 02000;
constexpr int kO_LARGEFILE = 0200000;   // this target's value (not the generic one)
constexpr int kO_CLOEXEC = 02000000;

constexpr int kF_SETFD = 2;
constexpr int kF_GETFL = 3;
constexpr int kF_SETFL = 4;
constexpr int kFD_CLOEXEC = 1;

constexpr long kTIOCGWINSZ = 0x40087468;  // _IOR('t', 104, struct winsize)
constexpr int kAT_FDCWD = -100;

// Scratch record for the terminal probe; its contents are not used.
struct WinSize {
    unsigned short rows, cols, xpixel, ypixel;
};

// True when fd is a terminal (the TIOCGWINSZ probe succeeds).
inline bool is_terminal(int fd)
{
    WinSize ws;
    return sys(__NR_ioctl, fd, kTIOCGWINSZ, &ws) == 0;
}

inline long sys_open(const char *path, int flags, unsigned mode)
{
    return sys_cp(__NR_openat, kAT_FDCWD, path, flags | kO_LARGEFILE, mode);
}

inline long sys_lseek(int fd, long long off, int whence, long long *result)
{
    return sys(__NR__llseek, fd, hi_word(off), lo_word(off), result, whence);
}


} // namespace vela
