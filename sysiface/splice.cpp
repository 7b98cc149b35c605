// Moving data between descriptors inside the kernel.
#include "runtime/syscall.h"
#include <fcntl.h>
#include <sys/sendfile.h>
#include <unistd.h>

using namespace vela;

// sendfile64: the offset is read and written as 64 bits.
VELA_EXPORT ssize_t sendfile(int out, int in, off_t *off, size_t n)
{
    // Made with sys, not sys_cp, so unlike splice and tee below this is not a cancellation point.
    return finish_syscall(sys(__NR_sendfile64, out, in, off, n));
}

VELA_EXPORT __vela_ssize_t splice(int in, off_t *off_in, int out, off_t *off_out, size_t n, unsigned flags)
{
    // A cancellation point, because a pipe at either end can make the call block.
    return finish_syscall(sys_cp(__NR_splice, in, off_in, out, off_out, n, flags));
}

VELA_EXPORT __vela_ssize_t tee(int in, int out, size_t n, unsigned flags)
{
    return finish_syscall(sys_cp(__NR_tee, in, out, n, flags));
}

VELA_EXPORT __vela_ssize_t vmsplice(int fd, const struct iovec *iov, size_t cnt, unsigned flags)
{
    return finish_syscall(sys_cp(__NR_vmsplice, fd, iov, cnt, flags));
}

VELA_EXPORT ssize_t copy_file_range(int in, off_t *off_in, int out, off_t *off_out, size_t n, unsigned flags)
{
    // There is no fallback copy loop: on a kernel without the call the caller sees ENOSYS and must
    // copy by other means.
    return finish_syscall(sys_cp(__NR_copy_file_range, in, off_in, out, off_out, n, flags));
}

VELA_EXPORT int name_to_handle_at(int dir, const char *path, struct file_handle *h, int *mount_id, int flags)
{
    return (int)finish_syscall(sys(__NR_name_to_handle_at, dir, path, h, mount_id, flags));
}

VELA_EXPORT int open_by_handle_at(int mount_fd, struct file_handle *h, int flags)
{
    // O_LARGEFILE is added here, as run_actions does for its open, so that files too large for a
    // 32-bit offset can be opened.
    return (int)finish_syscall(sys_cp(__NR_open_by_handle_at, mount_fd, h, flags | O_LARGEFILE));
}
