// File-system status.  The public struct statfs is the kernel's statfs64
// record, whose size the calls take as an argument; statvfs is built from
// it.
#include "runtime/kernel/files.h"
#include <sys/statfs.h>
#include <sys/statvfs.h>

using namespace vela;

namespace {

// The calls below pass this size and the kernel fails one it does not expect, so a layout change
// must stop the build.
static_assert(sizeof(struct statfs) == 88, "the kernel's statfs64 record");

void to_statvfs(const struct statfs &f, struct statvfs *v)
{
    *v = {};
    v->f_bsize = f.f_bsize;
    // Block counts are in units of f_frsize, so a zero would make every computed size zero;
    // f_bsize 4096 with f_frsize 0 gives 4096.
    v->f_frsize = f.f_frsize ? f.f_frsize : f.f_bsize;
    v->f_blocks = f.f_blocks;
    v->f_bfree = f.f_bfree;
    v->f_bavail = f.f_bavail;
    v->f_files = f.f_files;
    v->f_ffree = f.f_ffree;
    // statfs has no separate count for unprivileged users, so both fields get the same number.
    v->f_favail = f.f_ffree;
    v->f_fsid = (unsigned long)f.f_fsid.__val[0];
    // Without the marker bit the flags word means nothing and 0 is reported; with it, the marker
    // itself is stripped.
    v->f_flag = (f.f_flags & kStatfsFlagsValid) ? f.f_flags & ~kStatfsFlagsValid : 0;
    v->f_namemax = f.f_namelen;
    v->f_type = (unsigned)f.f_type;
}

} // namespace

VELA_EXPORT int statfs(const char *path, struct statfs *f)
{
    return (int)finish_syscall(sys(__NR_statfs64, path, sizeof *f, f));
}

VELA_EXPORT int fstatfs(int fd, struct statfs *f)
{
    return (int)finish_syscall(sys(__NR_fstatfs64, fd, sizeof *f, f));
}

VELA_EXPORT int statvfs(const char *__restrict path, struct statvfs *__restrict v)
{
    struct statfs f;
    long r = sys(__NR_statfs64, path, sizeof f, &f);
    // On failure f holds nothing usable, so the caller's record is left untouched.
    if (!r)
        to_statvfs(f, v);
    return (int)finish_syscall(r);
}

VELA_EXPORT int fstatvfs(int fd, struct statvfs *v)
{
    struct statfs f;
    long r = sys(__NR_fstatfs64, fd, sizeof f, &f);
    if (!r)
        to_statvfs(f, v);
    return (int)finish_syscall(r);
}
