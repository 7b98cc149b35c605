// statx: the kernel's call; a kernel without it is answered from the stat
// family with the basic fields, which is all a stat64 record holds.
#include "sysiface/stat.h"
#include <errno.h>
#include <fcntl.h>
#include <sys/sysmacros.h>

using namespace vela;

VELA_EXPORT int statx(int fd, const char *__restrict path, int flag, unsigned mask,
                      struct statx *__restrict x)
{
    long r = sys(__NR_statx, fd, path, flag, mask, x);
    if (r != -ENOSYS)
        return (int)finish_syscall(r);
    struct stat st;
    r = fstatat_into(fd, path, &st, flag & (AT_SYMLINK_NOFOLLOW | AT_EMPTY_PATH | AT_NO_AUTOMOUNT));
    if (r)
        return (int)finish_syscall(r);
    *x = {};
    x->stx_mask = STATX_BASIC_STATS;
    x->stx_blksize = (uint32_t)st.st_blksize;
    x->stx_nlink = st.st_nlink;
    x->stx_uid = st.st_uid;
    x->stx_gid = st.st_gid;
    x->stx_mode = (uint16_t)st.st_mode;
    x->stx_ino = st.st_ino;
    x->stx_size = (uint64_t)st.st_size;
    x->stx_blocks = (uint64_t)st.st_blocks;
    x->stx_atime = {st.st_atim.tv_sec, (uint32_t)st.st_atim.tv_nsec, 0};
    x->stx_mtime = {st.st_mtim.tv_sec, (uint32_t)st.st_mtim.tv_nsec, 0};
    x->stx_ctime = {st.st_ctim.tv_sec, (uint32_t)st.st_ctim.tv_nsec, 0};
    x->stx_rdev_major = major(st.st_rdev);
    x->stx_rdev_minor = minor(st.st_rdev);
    x->stx_dev_major = major(st.st_dev);
    x->stx_dev_minor = minor(st.st_dev);
    return 0;
}
