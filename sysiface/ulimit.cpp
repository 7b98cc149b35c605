// ulimit: the file-size limit in 512-byte blocks.
#include "sysiface/config.h"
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
    if (cmd == UL_GETFSIZE) {
        unsigned long long cur;
        long r = read_rlimit(RLIMIT_FSIZE, &cur, nullptr);
        if (r)
            return finish_syscall(r);
        if (cur == RLIM_INFINITY || cur / kBlock > LONG_MAX)
            return LONG_MAX;
        return (long)(cur / kBlock);
    }
    if (cmd == UL_SETFSIZE) {
        va_list ap;
        va_start(ap, cmd);
        long blocks = va_arg(ap, long);
        va_end(ap);
        if (blocks < 0)
            return set_errno(EINVAL);
        unsigned long long bytes = blocks == LONG_MAX ? RLIM_INFINITY : (unsigned long long)blocks * kBlock;
        long r = write_rlimit(RLIMIT_FSIZE, bytes, bytes);
        return r ? finish_syscall(r) : blocks;
    }
    return set_errno(EINVAL);
}
