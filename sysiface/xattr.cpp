// Extended attributes: by path, by path without following a link, and by
// descriptor.
#include "runtime/syscall.h"
#include <sys/xattr.h>

using namespace vela;

// With s of 0 the kernel stores nothing and returns the value's length, so a caller can size its
// buffer first; the second call can still fail with ERANGE if the value grew in between.
VELA_EXPORT ssize_t getxattr(const char *p, const char *n, void *v, size_t s)
{
    return finish_syscall(sys(__NR_getxattr, p, n, v, s));
}
VELA_EXPORT ssize_t lgetxattr(const char *p, const char *n, void *v, size_t s)
{
    return finish_syscall(sys(__NR_lgetxattr, p, n, v, s));
}
VELA_EXPORT ssize_t fgetxattr(int fd, const char *n, void *v, size_t s)
{
    return finish_syscall(sys(__NR_fgetxattr, fd, n, v, s));
}
// The result counts bytes, not names: each name is stored with its NUL, so "user.a" and "user.b"
// give 14.
VELA_EXPORT ssize_t listxattr(const char *p, char *l, size_t s) { return finish_syscall(sys(__NR_listxattr, p, l, s)); }
VELA_EXPORT ssize_t llistxattr(const char *p, char *l, size_t s) { return finish_syscall(sys(__NR_llistxattr, p, l, s)); }
VELA_EXPORT ssize_t flistxattr(int fd, char *l, size_t s) { return finish_syscall(sys(__NR_flistxattr, fd, l, s)); }
// An f of 0 creates or replaces; XATTR_CREATE fails on an existing name and XATTR_REPLACE on an
// absent one.
VELA_EXPORT int setxattr(const char *p, const char *n, const void *v, size_t s, int f)
{
    // Success is 0 here, not a length, so the narrowing to int loses nothing.
    return (int)finish_syscall(sys(__NR_setxattr, p, n, v, s, f));
}
VELA_EXPORT int lsetxattr(const char *p, const char *n, const void *v, size_t s, int f)
{
    return (int)finish_syscall(sys(__NR_lsetxattr, p, n, v, s, f));
}
VELA_EXPORT int fsetxattr(int fd, const char *n, const void *v, size_t s, int f)
{
    return (int)finish_syscall(sys(__NR_fsetxattr, fd, n, v, s, f));
}
// Removing an absent name is an error, ENODATA, not a silent success.
VELA_EXPORT int removexattr(const char *p, const char *n) { return (int)finish_syscall(sys(__NR_removexattr, p, n)); }
VELA_EXPORT int lremovexattr(const char *p, const char *n) { return (int)finish_syscall(sys(__NR_lremovexattr, p, n)); }
VELA_EXPORT int fremovexattr(int fd, const char *n) { return (int)finish_syscall(sys(__NR_fremovexattr, fd, n)); }
