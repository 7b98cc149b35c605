// ulimit: the file-size limit in 512-byte blocks.
#include "runtime/syscall.h"
#include <errno.h>
#include <limits.h>
#include <stdarg.h>
#include <sys/resource.h>
#include <ulimit.h>

using namespace vela;

namespace {
constexpr long kBlock = 512;
} // namespace

// UL_GETFSIZE reports the soft limit, LONG_MAX when it is unlimited or
// does not fit.  UL_SETFSIZE sets both the soft and the hard limit (so
// that raising needs privilege, as lowering does not) and returns the new
// value; a value too large for bytes means no limit.
VELA_EXPORT long ulimit(int cmd, ...)
{
    struct rlimit rl;
    if (cmd == UL_GETFSIZE) {
        if (getrlimit(RLIMIT_FSIZE, &rl))
            return -1;
        if (rl.rlim_cur == RLIM_INFINITY || rl.rlim_cur / kBlock > LONG_MAX)
            return LONG_MAX;
        return (long)(rl.rlim_cur / kBlock);
    }
    if (cmd == UL_SETFSIZE) {
        va_list ap;
        va_start(ap, cmd);
        long blocks = va_arg(ap, long);
        va_end(ap);
        if (blocks < 0)
            return set_errno(EINVAL);
        rlim_t bytes = (rlim_t)blocks * kBlock;
        rl.rlim_cur = rl.rlim_max = blocks == LONG_MAX ? RLIM_INFINITY : bytes;
        if (setrlimit(RLIMIT_FSIZE, &rl))
            return -1;
        return blocks;
    }
    return set_errno(EINVAL);
}
