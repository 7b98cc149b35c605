/*
 * Turns kernel results into the C convention of -1 with a per-thread errno.
 */
#include "runtime/syscall.h"
#include "threading/descriptor.h"

namespace vela {

long finish_syscall(long r)
{
    if (is_error(r)) {
        // A result of -2 stores 2.
        self()->errno_value = (int)-r;
        return -1;
    }
    return r;
}

long set_errno(int e)
{
    self()->errno_value = e;
    return -1;
}

} // namespace vela

VELA_EXPORT int *__errno_location()
{
    return &vela::self()->errno_value;
}
