// gethostid, apart from the host name calls since it reaches the resolver.
#include "runtime/kernel/files.h"
#include <netdb.h>
#include <netinet/in.h>
#include <sys/utsname.h>
#include <unistd.h>

using namespace vela;

namespace {
constexpr char kHostIdFile[] = "/etc/hostid";
} // namespace

// The host identifier: the four bytes of /etc/hostid when that file holds
// them, else the host's first IPv4 address with its halves swapped (the
// traditional derivation), else 0.
VELA_EXPORT long gethostid()
{
    int32_t id;
    long fd = open_file(AT_FDCWD, kHostIdFile, O_RDONLY | O_CLOEXEC, 0);
    if (fd >= 0) {
        long n = sys(__NR_read, fd, &id, sizeof id);
        sys(__NR_close, fd);
        if (n == (long)sizeof id)
            return id;
    }
    struct utsname u;
    if (sys(__NR_uname, &u))
        return 0;
    struct addrinfo hints = {}, *res;
    hints.ai_family = AF_INET;
    hints.ai_socktype = SOCK_STREAM;
    if (getaddrinfo(u.nodename, nullptr, &hints, &res))
        return 0;
    uint32_t a = ((const struct sockaddr_in *)res->ai_addr)->sin_addr.s_addr;
    freeaddrinfo(res);
    return (long)(int32_t)(a << 16 | a >> 16);
}
