// The pseudo-terminal master side: posix_openpt, grantpt, unlockpt and the
// slave's name.  The kernel's devpts file system gives the slave the right
// owner and mode when it is made, so grantpt has nothing left to do but
// check that it was given a master.
#include "runtime/kernel/files.h"
#include <errno.h>
#include <stdio.h>
#include <stdlib.h>
#include <sys/ioctl.h>

namespace vela {
namespace {

constexpr char kMultiplexer[] = "/dev/ptmx";
// "/dev/pts/" and an unsigned number of up to ten digits.
constexpr size_t kSlaveNameMax = 20;
char slave_name[kSlaveNameMax];

// The slave's number: 0 or a negative error number.
long slave_number(int fd, unsigned *n) { return sys(__NR_ioctl, fd, TIOCGPTN, n); }

} // namespace
} // namespace vela

using namespace vela;

VELA_EXPORT int posix_openpt(int flags)
{
    return (int)finish_syscall(open_file(AT_FDCWD, kMultiplexer, flags, 0));
}

VELA_EXPORT int grantpt(int fd)
{
    unsigned n;
    return (int)finish_syscall(slave_number(fd, &n));
}

VELA_EXPORT int unlockpt(int fd)
{
    int unlock = 0;
    return (int)finish_syscall(sys(__NR_ioctl, fd, TIOCSPTLCK, &unlock));
}

VELA_EXPORT int ptsname_r(int fd, char *buf, size_t size)
{
    unsigned n;
    if (long r = slave_number(fd, &n))
        return (int)-r;
    if (!buf)
        return EINVAL;
    if ((size_t)snprintf(buf, size, "/dev/pts/%u", n) >= size)
        return ERANGE;
    return 0;
}

VELA_EXPORT char *ptsname(int fd)
{
    int e = ptsname_r(fd, slave_name, sizeof slave_name);
    if (e) {
        errno = e;
        return nullptr;
    }
    return slave_name;
}
