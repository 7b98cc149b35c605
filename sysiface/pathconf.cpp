// pathconf and fpathconf: the same answers for every file, so the path or
// descriptor is not consulted.
#include "runtime/syscall.h"
#include <errno.h>
#include <unistd.h>

using namespace vela;

namespace {

// Indexed by the _PC_ name itself. An entry of -1 means no fixed limit or no support and is
// returned without setting errno, which is how a caller tells it from a bad name.
constexpr long kPathconf[] = {
    [_PC_LINK_MAX] = 8,         [_PC_MAX_CANON] = 255,        [_PC_MAX_INPUT] = 255,
    [_PC_NAME_MAX] = 255,       [_PC_PATH_MAX] = 4096,        [_PC_PIPE_BUF] = 4096,
    [_PC_CHOWN_RESTRICTED] = 1, [_PC_NO_TRUNC] = 1,           [_PC_VDISABLE] = 0,
    [_PC_SYNC_IO] = 1,          [_PC_ASYNC_IO] = -1,          [_PC_PRIO_IO] = -1,
    [_PC_SOCK_MAXBUF] = -1,     [_PC_FILESIZEBITS] = 64,      [_PC_REC_INCR_XFER_SIZE] = 4096,
    [_PC_REC_MAX_XFER_SIZE] = 4096, [_PC_REC_MIN_XFER_SIZE] = 4096, [_PC_REC_XFER_ALIGN] = 4096,
    [_PC_ALLOC_SIZE_MIN] = 4096, [_PC_SYMLINK_MAX] = -1,      [_PC_2_SYMLINKS] = 1,
};
constexpr int kPathconfNames = sizeof kPathconf / sizeof kPathconf[0];
static_assert(kPathconfNames == _PC_2_SYMLINKS + 1);

long answer(int name)
{
    // The cast lets one comparison catch both ends: a name of -1 becomes 4294967295 and is refused
    // like one past the table.
    if ((unsigned)name >= (unsigned)kPathconfNames)
        return set_errno(EINVAL);
    return kPathconf[name];
}

} // namespace

VELA_EXPORT long pathconf(const char *, int name) { return answer(name); }
VELA_EXPORT long fpathconf(int, int name) { return answer(name); }
