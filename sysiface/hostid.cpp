// gethostid, apart from the host name calls since it reaches the resolver.
#include "runtime/kernel/files.h"
#include "resolver/lookup/lookup.h"
#include <netdb.h>
#include <sys/socket.h>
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
    AddressRecord found[kMaxAddresses];
    char canon[kCanonSize];
    if (lookup_name(found, canon, u.nodename, AF_INET, 0) <= 0)
        return 0;
    uint32_t a;
    __builtin_memcpy(&a, found[0].addr, sizeof a);
    return (long)(int32_t)(a << 16 | a >> 16);
}
