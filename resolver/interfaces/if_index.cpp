// if_nametoindex and if_indextoname: one ioctl on a throw-away datagram
// socket of the local family, which any kernel has.
#include "resolver/socket/socket_call.h"
#include "resolver/interfaces/interfaces.h"
#include "runtime/kernel/files.h"
#include <net/if.h>
#include <string.h>

namespace vela {
namespace {

// Runs the interface ioctl `request` on r; 0 or a negative error number.
long interface_ioctl(unsigned long request, struct ifreq *r)
{
    long fd = open_socket(AF_UNIX, SOCK_DGRAM | SOCK_CLOEXEC, 0);
    if (fd < 0)
        return fd;
    long e = sys(__NR_ioctl, fd, request, r);
    sys(__NR_close, fd);
    return e;
}

} // namespace

unsigned interface_index(const char *name)
{
    struct ifreq r;
    strncpy(r.ifr_name, name, sizeof r.ifr_name);
    long e = interface_ioctl(SIOCGIFINDEX, &r);
    return e < 0 ? 0 : (unsigned)r.ifr_ifindex;
}

char *interface_name(unsigned index, char *name)
{
    struct ifreq r;
    r.ifr_ifindex = (int)index;
    long e = interface_ioctl(SIOCGIFNAME, &r);
    if (e < 0) {
        // No such interface: the standard's error.
        errno = e == -ENODEV ? ENXIO : (int)-e;
        return nullptr;
    }
    return strncpy(name, r.ifr_name, IF_NAMESIZE);
}

} // namespace vela

VELA_EXPORT unsigned int if_nametoindex(const char *name) { return vela::interface_index(name); }

VELA_EXPORT char *if_indextoname(unsigned int index, char *name) { return vela::interface_name(index, name); }
