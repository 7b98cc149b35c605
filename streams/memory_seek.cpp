// Positioning shared by the memory streams.
#include "streams/creation.h"
#include "runtime/syscall.h"
#include <errno.h>

namespace vela {

long long memory_seek_target(long long off, int whence, size_t pos, size_t len, long long max)
{
    // The unsigned cast rejects negative whence values as well.
    if ((unsigned)whence > SEEK_END)
        return set_errno(EINVAL);
    long long base = whence == SEEK_SET ? 0 : whence == SEEK_CUR ? (long long)pos : (long long)len;
    // Comparing off with max - base avoids overflow in base + off; positions 0 and max are both
    // allowed.
    if (off < -base || off > max - base)
        return set_errno(EINVAL);
    return base + off;
}

} // namespace vela
