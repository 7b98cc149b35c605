// listen.
#include "resolver/socket/socket_call.h"

// Passes the backlog through as given; any limit on it is the kernel's.
VELA_EXPORT int listen(int fd, int backlog)
{
    return (int)vela::finish_syscall(vela::socket_call(__NR_listen, vela::kSysListen, fd, backlog));
}
