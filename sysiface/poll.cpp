#include "runtime/syscall.h"
#include <poll.h>

// A cancellation point: it may block for as long as the timeout says.
VELA_EXPORT int poll(struct pollfd *fds, nfds_t n, int timeout)
{
    return (int)vela::finish_syscall(vela::sys_cp(__NR_poll, fds, n, timeout));
}
