// socketpair, with the same fallback as socket for kernels that reject the
// type flags.
#include "resolver/socket/socket_call.h"
#include "runtime/kernel/files.h"

VELA_EXPORT int socketpair(int domain, int type, int protocol, int fds[2])
{
    using namespace vela;
    long r = socket_call(__NR_socketpair, kSysSocketpair, domain, type, protocol, fds);
    constexpr int kTypeFlags = SOCK_CLOEXEC | SOCK_NONBLOCK;
    if ((r == -EINVAL || r == -EPROTONOSUPPORT) && (type & kTypeFlags)) {
        r = socket_call(__NR_socketpair, kSysSocketpair, domain, type & ~kTypeFlags, protocol, fds);
        if (r == 0)
            for (int i = 0; i < 2; i++)
                apply_type_flags(fds[i], type);
    }
    return (int)finish_syscall(r);
}
