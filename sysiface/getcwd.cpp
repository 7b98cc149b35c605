#include "runtime/syscall.h"
#include <errno.h>
#include <stdlib.h>
#include <unistd.h>

using namespace vela;

// With no buffer the name is built in a local one and returned in memory
// from malloc.  A name that is not absolute (the directory is unreachable
// from this root) is not a path the caller can use: ENOENT.
VELA_EXPORT char *getcwd(char *buf, size_t size)
{
    char local[4096];
    char *b = buf ? buf : local;
    size_t n = buf ? size : sizeof local;
    if (buf && !size) {
        set_errno(EINVAL);
        return nullptr;
    }
    long r = sys(__NR_getcwd, b, n);
    if (finish_syscall(r) < 0)
        return nullptr;
    if (r == 0 || b[0] != '/') {
        set_errno(ENOENT);
        return nullptr;
    }
    if (buf)
        return buf;
    char *copy = (char *)malloc((size_t)r);
    if (copy)
        __builtin_memcpy(copy, local, (size_t)r);
    return copy;
}
