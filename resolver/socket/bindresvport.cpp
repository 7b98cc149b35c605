// bindresvport and bindresvport6: bind to a free port of the reserved
// range 600-1023 (below 600 are the well-known services), trying each
// once from a start that differs between processes.
#include "resolver/socket/socket_call.h"
#include <netinet/in.h>
#include <string.h>

namespace vela {
namespace {

constexpr unsigned kFirstPort = 600, kLastPort = 1023;

long bind_reserved(int fd, struct sockaddr *sa, socklen_t len, in_port_t *port)
{
    unsigned span = kLastPort - kFirstPort + 1;
    unsigned start = (unsigned)sys(__NR_getpid) % span;
    long r = -EADDRINUSE;
    for (unsigned i = 0; i < span && r == -EADDRINUSE; i++) {
        *port = htons((in_port_t)(kFirstPort + (start + i) % span));
        r = socket_call(__NR_bind, kSysBind, fd, sa, len);
    }
    return r;
}

} // namespace
} // namespace vela

VELA_EXPORT int bindresvport(int fd, struct sockaddr_in *sin)
{
    struct sockaddr_in any;
    if (!sin) {
        memset(&any, 0, sizeof any);
        any.sin_family = AF_INET;
        sin = &any;
    } else if (sin->sin_family != AF_INET) {
        return (int)vela::finish_syscall(-EPFNOSUPPORT);
    }
    return (int)vela::finish_syscall(vela::bind_reserved(fd, (struct sockaddr *)sin, sizeof *sin, &sin->sin_port));
}

VELA_EXPORT int bindresvport6(int fd, struct sockaddr_in6 *sin6)
{
    struct sockaddr_in6 any;
    if (!sin6) {
        memset(&any, 0, sizeof any);
        any.sin6_family = AF_INET6;
        sin6 = &any;
    } else if (sin6->sin6_family != AF_INET6) {
        return (int)vela::finish_syscall(-EPFNOSUPPORT);
    }
    return (int)vela::finish_syscall(
        vela::bind_reserved(fd, (struct sockaddr *)sin6, sizeof *sin6, &sin6->sin6_port));
}
