// Event counters.
#include "runtime/syscall.h"
#include <errno.h>
#include <sys/eventfd.h>

using namespace vela;

VELA_EXPORT int eventfd(unsigned initial, int flags)
{
    long r = sys(__NR_eventfd2, initial, flags);
    // The older call takes no flags, so it can stand in only when flags is 0; with flags set, the
    // caller gets ENOSYS.
    if (r == -ENOSYS && !flags)
        r = sys(__NR_eventfd, initial);
    return (int)finish_syscall(r);
}

namespace {
// The counter moves in 8-byte units: anything else is a failure.
int whole_counter(long r)
{
    if (r == (long)sizeof(eventfd_t))
        return 0;
    // Only a negative result goes through finish_syscall; a short count returns -1 with no error
    // code of its own.
    if (r < 0)
        finish_syscall(r);
    return -1;
}
} // namespace

VELA_EXPORT int eventfd_read(int fd, eventfd_t *value)
{
    return whole_counter(sys_cp(__NR_read, fd, value, sizeof *value));
}

VELA_EXPORT int eventfd_write(int fd, eventfd_t value)
{
    return whole_counter(sys_cp(__NR_write, fd, &value, sizeof value));
}
