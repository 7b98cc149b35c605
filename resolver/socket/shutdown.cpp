// shutdown.
#include "resolver/socket/socket_call.h"

// Passes how to the kernel unchecked, so a bad value is the kernel's to refuse.
VELA_EXPORT int shutdown(int fd, int how)
{
    return (int)vela::finish_syscall(vela::socket_call(__NR_shutdown, vela::kSysShutdown, fd, how));
}
