// The class-based IPv4 helpers and inet_ntoa.
#include "resolver/address/text.h"
#include <arpa/inet.h>

VELA_EXPORT struct in_addr inet_makeaddr(in_addr_t net, in_addr_t host)
{
    if (net < 256)
        net <<= 24;
    else if (net < 65536)
        net <<= 16;
    else
        net <<= 8;
    return (struct in_addr){htonl(net | host)};
}

namespace vela {
namespace {

// The host bits of a class A, B or C address.
uint32_t host_mask(uint32_t h)
{
    if (h < 0x80000000u)
        return 0x00ffffff;
    if (h < 0xc0000000u)
        return 0x0000ffff;
    return 0x000000ff;
}

} // namespace
} // namespace vela

VELA_EXPORT in_addr_t inet_lnaof(struct in_addr a)
{
    uint32_t h = ntohl(a.s_addr);
    return h & vela::host_mask(h);
}

VELA_EXPORT in_addr_t inet_netof(struct in_addr a)
{
    uint32_t h = ntohl(a.s_addr);
    uint32_t m = vela::host_mask(h);
    return (h & ~m) >> __builtin_popcount(m);
}

VELA_EXPORT char *inet_ntoa(struct in_addr a)
{
    static char text[vela::kInet4TextMax];
    *vela::put_dotted_quad(text, (const unsigned char *)&a.s_addr) = 0;
    return text;
}
