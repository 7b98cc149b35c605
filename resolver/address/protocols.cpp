// The protocol table, built in (there is no /etc/protocols reader): pairs
// of a number byte and a NUL-terminated name, in one constant string.
#include "runtime/base.h"
#include <netdb.h>
#include <string.h>

namespace vela {
namespace {

constexpr char kProtocols[] =
    "\000ip\0" "\001icmp\0" "\002igmp\0" "\003ggp\0" "\004ipencap\0" "\005st\0" "\006tcp\0"
    "\010egp\0" "\014pup\0" "\021udp\0" "\024hmp\0" "\026xns-idp\0" "\033rdp\0" "\035iso-tp4\0"
    "\044xtp\0" "\045ddp\0" "\046idpr-cmtp\0" "\051ipv6\0" "\053ipv6-route\0" "\054ipv6-frag\0"
    "\055idrp\0" "\056rsvp\0" "\057gre\0" "\062esp\0" "\063ah\0" "\071skip\0" "\072ipv6-icmp\0"
    "\073ipv6-nonxt\0" "\074ipv6-opts\0" "\111rspf\0" "\121vmtp\0" "\131ospf\0" "\136ipip\0"
    "\142encap\0" "\147pim\0" "\377raw";
// The last proto_entry's NUL is the string's own.
constexpr size_t kTableSize = sizeof kProtocols;

size_t position;
char *no_aliases[1];
struct protoent proto_entry;

} // namespace
} // namespace vela

using namespace vela;

VELA_EXPORT void setprotoent(int) { position = 0; }
VELA_EXPORT void endprotoent(void) { position = 0; }

VELA_EXPORT struct protoent *getprotoent(void)
{
    if (position >= kTableSize)
        return nullptr;
    proto_entry.p_proto = (unsigned char)kProtocols[position];
    proto_entry.p_name = (char *)&kProtocols[position + 1];
    proto_entry.p_aliases = no_aliases;
    position += 2 + strlen(proto_entry.p_name);
    return &proto_entry;
}

VELA_EXPORT struct protoent *getprotobyname(const char *name)
{
    setprotoent(0);
    for (struct protoent *p; (p = getprotoent());)
        if (!strcmp(p->p_name, name))
            return p;
    return nullptr;
}

VELA_EXPORT struct protoent *getprotobynumber(int number)
{
    setprotoent(0);
    for (struct protoent *p; (p = getprotoent());)
        if (p->p_proto == number)
            return p;
    return nullptr;
}
