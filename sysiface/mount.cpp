// Mounting and the other calls that administer the whole system.
#include "runtime/syscall.h"
#include <sys/klog.h>
#include <sys/mount.h>
#include <sys/quota.h>
#include <sys/reboot.h>
#include <sys/swap.h>
#include <unistd.h>

using namespace vela;

namespace {
// reboot's two magic numbers guard against a stray call (<linux/reboot.h>).
constexpr unsigned long kRebootMagic1 = 0xfee1dead, kRebootMagic2 = 672274793;
} // namespace

VELA_EXPORT int mount(const char *src, const char *target, const char *type, unsigned long flags,
                      const void *data)
{
    // The data block is passed on unread: its layout depends on the file system type, so checking
    // it is left to the kernel.
    return (int)finish_syscall(sys(__NR_mount, src, target, type, flags, data));
}
VELA_EXPORT int umount2(const char *target, int flags) { return (int)finish_syscall(sys(__NR_umount2, target, flags)); }
VELA_EXPORT int umount(const char *target) { return (int)finish_syscall(sys(__NR_umount2, target, 0)); }
VELA_EXPORT int swapon(const char *path, int flags) { return (int)finish_syscall(sys(__NR_swapon, path, flags)); }
VELA_EXPORT int swapoff(const char *path) { return (int)finish_syscall(sys(__NR_swapoff, path)); }
VELA_EXPORT int reboot(int cmd)
{
    // The magic numbers go first, and the kernel answers EINVAL when they do not match. The last
    // word is the string that only the restart-with-command request reads; this function has no
    // parameter for it and passes 0.
    return (int)finish_syscall(sys(__NR_reboot, kRebootMagic1, kRebootMagic2, cmd, 0));
}
// This reaches the kernel's log buffer, not the C library's syslog(). The read types return a byte
// count, so success is not always 0.
VELA_EXPORT int klogctl(int type, char *buf, int len) { return (int)finish_syscall(sys(__NR_syslog, type, buf, len)); }
VELA_EXPORT int quotactl(int cmd, const char *special, int id, char *addr)
{
    return (int)finish_syscall(sys(__NR_quotactl, cmd, special, id, addr));
}
VELA_EXPORT int acct(const char *path) { return (int)finish_syscall(sys(__NR_acct, path)); }
VELA_EXPORT int vhangup() { return (int)finish_syscall(sys(__NR_vhangup)); }
