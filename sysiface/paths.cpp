// Path-name calls: links, directories, permissions and ownership.  Each
// passes its arguments to the kernel call of the same family; the plain
// forms are the *at forms relative to the working directory.
#include "runtime/kernel/files.h"
#include "runtime/syscall.h"
#include <errno.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

using namespace vela;

namespace {
int done(long r) { return (int)finish_syscall(r); }
} // namespace

VELA_EXPORT int access(const char *p, int mode) { return done(sys(__NR_faccessat, AT_FDCWD, p, mode)); }
VELA_EXPORT int chdir(const char *p) { return done(sys(__NR_chdir, p)); }
VELA_EXPORT int chroot(const char *p) { return done(sys(__NR_chroot, p)); }
VELA_EXPORT int link(const char *a, const char *b) { return done(sys(__NR_linkat, AT_FDCWD, a, AT_FDCWD, b, 0)); }
VELA_EXPORT int linkat(int da, const char *a, int db, const char *b, int fl) { return done(sys(__NR_linkat, da, a, db, b, fl)); }
VELA_EXPORT int unlink(const char *p) { return done(sys(__NR_unlinkat, AT_FDCWD, p, 0)); }
VELA_EXPORT int unlinkat(int d, const char *p, int fl) { return done(sys(__NR_unlinkat, d, p, fl)); }
VELA_EXPORT int rmdir(const char *p) { return done(sys(__NR_unlinkat, AT_FDCWD, p, AT_REMOVEDIR)); }
VELA_EXPORT int symlink(const char *t, const char *p) { return done(sys(__NR_symlinkat, t, AT_FDCWD, p)); }
VELA_EXPORT int symlinkat(const char *t, int d, const char *p) { return done(sys(__NR_symlinkat, t, d, p)); }
VELA_EXPORT int mkdir(const char *p, mode_t m) { return done(sys(__NR_mkdirat, AT_FDCWD, p, m)); }
VELA_EXPORT int mkdirat(int d, const char *p, mode_t m) { return done(sys(__NR_mkdirat, d, p, m)); }
// The kernel takes a 32-bit device number: a 12-bit major in bits 8-19 and
// a 20-bit minor split around it (bits 0-7 and 20-31).
VELA_EXPORT int mknodat(int d, const char *p, mode_t m, dev_t dev)
{
    unsigned ma = major(dev), mi = minor(dev);
    if (ma > 0xfff || mi > 0xfffff)
        return (int)set_errno(EINVAL);
    return done(sys(__NR_mknodat, d, p, m, (mi & 0xff) | (ma << 8) | ((mi & ~0xffu) << 12)));
}
VELA_EXPORT int mknod(const char *p, mode_t m, dev_t dev) { return mknodat(AT_FDCWD, p, m, dev); }
VELA_EXPORT int mkfifoat(int d, const char *p, mode_t m) { return mknodat(d, p, m | S_IFIFO, 0); }
VELA_EXPORT int mkfifo(const char *p, mode_t m) { return mknodat(AT_FDCWD, p, m | S_IFIFO, 0); }
VELA_EXPORT int chmod(const char *p, mode_t m) { return done(sys(__NR_fchmodat, AT_FDCWD, p, m)); }
VELA_EXPORT int chown(const char *p, uid_t u, gid_t g) { return done(sys(__NR_fchownat, AT_FDCWD, p, u, g, 0)); }
VELA_EXPORT int lchown(const char *p, uid_t u, gid_t g)
{
    return done(sys(__NR_fchownat, AT_FDCWD, p, u, g, AT_SYMLINK_NOFOLLOW));
}
VELA_EXPORT int fchownat(int d, const char *p, uid_t u, gid_t g, int fl) { return done(sys(__NR_fchownat, d, p, u, g, fl)); }
VELA_EXPORT mode_t umask(mode_t m) { return (mode_t)sys(__NR_umask, m & 0777); }

// A size of 0 still makes the call (into one scratch byte), so that a
// missing path is reported; a link that exists then reads as length 0.
static long read_link(int d, const char *p, char *buf, size_t n)
{
    char scratch[1];
    long r = sys(__NR_readlinkat, d, p, n ? buf : scratch, n ? n : 1);
    if (!n && r > 0)
        r = 0;
    return finish_syscall(r);
}
VELA_EXPORT ssize_t readlink(const char *p, char *buf, size_t n) { return read_link(AT_FDCWD, p, buf, n); }
VELA_EXPORT ssize_t readlinkat(int d, const char *p, char *buf, size_t n) { return read_link(d, p, buf, n); }

// The effective-id check through a child process is not built; with a flag
// the kernel's faccessat2 answers, and only a kernel without it reports
// the missing piece.
VELA_EXPORT int faccessat(int d, const char *p, int mode, int fl)
{
    if (fl) {
        long r = sys(__NR_faccessat2, d, p, mode, fl);
        if (r != -ENOSYS)
            return done(r);
        if (fl & ~AT_EACCESS)
            return (int)set_errno(EINVAL);
        if (sys(__NR_getuid) != sys(__NR_geteuid) || sys(__NR_getgid) != sys(__NR_getegid))
            return (int)set_errno(ENOSYS);
    }
    return done(sys(__NR_faccessat, d, p, mode));
}

VELA_EXPORT int fchmodat(int d, const char *p, mode_t m, int fl)
{
    if (!fl)
        return done(sys(__NR_fchmodat, d, p, m));
    if (fl != AT_SYMLINK_NOFOLLOW)
        return (int)set_errno(EINVAL);
    long r = sys(kNrFchmodat2, d, p, m, fl);
    return done(r == -ENOSYS ? -EOPNOTSUPP : r);
}
VELA_EXPORT int lchmod(const char *p, mode_t m) { return fchmodat(AT_FDCWD, p, m, AT_SYMLINK_NOFOLLOW); }

// Access as the effective ids see it.
VELA_EXPORT int euidaccess(const char *p, int mode) { return faccessat(AT_FDCWD, p, mode, AT_EACCESS); }
VELA_EXPORT int eaccess(const char *p, int mode) { return faccessat(AT_FDCWD, p, mode, AT_EACCESS); }

VELA_EXPORT int renameat(int da, const char *a, int db, const char *b)
{
    long r = sys(__NR_renameat2, da, a, db, b, 0);
    if (r == -ENOSYS)
        r = sys(__NR_renameat, da, a, db, b);
    return done(r);
}
