// remove: a file, or failing that with EISDIR, an empty directory.
#include "runtime/kernel/files.h"
#include <errno.h>

using namespace vela;

VELA_EXPORT int remove(const char *path)
{
    long r = sys(__NR_unlink, path);
    if (r == -EISDIR)
        r = sys(__NR_rmdir, path);
    return (int)finish_syscall(r);
}
