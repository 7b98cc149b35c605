// getservbyname_r and getservbyport_r on the service lookup and on
// getnameinfo, and their forms with a static entry.
#include "resolver/lookup/lookup.h"
#include <errno.h>
#include <netinet/in.h>
#include <stdlib.h>
#include <string.h>

namespace vela {
namespace {

// Fills a servent from lookup_service or getnameinfo, with s_proto pointing at one of these two
// constants. Both workers clear *res first and return 0 or an errno value, which the _r forms pass
// on and the static forms store in errno. The static forms share a single entry, so a call to
// either getservbyname or getservbyport overwrites what the other returned.
constexpr char kTcp[] = "tcp", kUdp[] = "udp";

char *align_up(char *p)
{
    // Adding 7 and clearing the low three bits (with 8-byte pointers) moves 0x2001 to 0x2008.
    return (char *)(((uintptr_t)p + sizeof(void *) - 1) & ~(uintptr_t)(sizeof(void *) - 1));
}

int serv_by_name(const char *name, const char *proto, struct servent *se, char *buf, size_t buflen,
                 struct servent **res)
{
    *res = nullptr;
    char *end;
    strtoul(name, &end, 10);
    // lookup_service would accept a port number as a name, but a number is no service entry: "80"
    // is refused, while "3com" goes on to the lookup.
    if ((unsigned)(*name - '0') < 10 && !*end)
        return ENOENT;
    char *p = align_up(buf);
    if ((size_t)(p - buf) > buflen || buflen - (size_t)(p - buf) < 2 * sizeof(char *))
        return ERANGE;
    int pr;
    if (!proto)
        pr = 0;
    else if (!strcmp(proto, kTcp))
        pr = IPPROTO_TCP;
    else if (!strcmp(proto, kUdp))
        pr = IPPROTO_UDP;
    else
        return EINVAL;
    ServiceRecord s[kMaxServices];
    // With pr 0 either protocol may match, and the first record found decides port and protocol
    // below.
    int n = lookup_service(s, name, pr, 0, 0);
    if (n == EAI_MEMORY || n == EAI_SYSTEM)
        return ENOMEM;
    if (n <= 0)
        return ENOENT;
    char **aliases = (char **)p;
    // The name is not copied: entry and alias list point at the caller's string, which must live
    // as long as the entry is used. The buffer holds only the two alias pointers.
    aliases[0] = (char *)name;
    aliases[1] = nullptr;
    se->s_name = (char *)name;
    se->s_aliases = aliases;
    se->s_port = htons(s[0].port);
    se->s_proto = (char *)(s[0].proto == IPPROTO_TCP ? kTcp : kUdp);
    *res = se;
    return 0;
}

int serv_by_port(int port, const char *proto, struct servent *se, char *buf, size_t buflen,
                 struct servent **res)
{
    *res = nullptr;
    if (!proto) {
        int e = serv_by_port(port, kTcp, se, buf, buflen, res);
        // Without a protocol TCP is tried first, and any error there leads to the UDP attempt,
        // whose result is then returned.
        return e ? serv_by_port(port, kUdp, se, buf, buflen, res) : 0;
    }
    bool udp;
    if (!strcmp(proto, kTcp))
        udp = false;
    else if (!strcmp(proto, kUdp))
        udp = true;
    else
        return EINVAL;
    char *p = align_up(buf);
    size_t skip = (size_t)(p - buf);
    // Equality fails too, so that room below is at least 1. An aligned 32-byte buffer with 8-byte
    // pointers leaves 16 bytes for the name.
    if (skip > buflen || buflen - skip <= 2 * sizeof(char *))
        return ERANGE;
    char **aliases = (char **)p;
    char *name = p + 2 * sizeof(char *);
    size_t room = buflen - skip - 2 * sizeof(char *);
    struct sockaddr_in sin = {};
    sin.sin_family = AF_INET;
    // port is already in network byte order, as the interface has it, so it is stored without
    // htons.
    sin.sin_port = (in_port_t)port;
    switch (getnameinfo((struct sockaddr *)&sin, sizeof sin, nullptr, 0, name, (socklen_t)room,
                        udp ? NI_DGRAM : 0)) {
    case 0:
        break;
    case EAI_OVERFLOW:
        return ERANGE;
    case EAI_MEMORY:
    case EAI_SYSTEM:
        return ENOMEM;
    default:
        return ENOENT;
    }
    // The port number itself: no entry names it.
    char *end;
    // getnameinfo gives the number as text when the port has no name. port has to be converted to
    // host order to compare it with that text.
    if (strtoul(name, &end, 10) == ntohs((in_port_t)port) && !*end)
        return ENOENT;
    aliases[0] = name;
    aliases[1] = nullptr;
    se->s_name = name;
    se->s_aliases = aliases;
    se->s_port = port;
    se->s_proto = (char *)(udp ? kUdp : kTcp);
    *res = se;
    return 0;
}

struct servent entry;
// Exactly the two alias pointers serv_by_name needs; being an array of pointers, it is already
// aligned and loses nothing to align_up.
char *entry_buf[2];
char name_buf[32];

} // namespace
} // namespace vela

VELA_EXPORT int getservbyname_r(const char *name, const char *proto, struct servent *se, char *buf, size_t buflen,
                                struct servent **res)
{
    return vela::serv_by_name(name, proto, se, buf, buflen, res);
}

VELA_EXPORT int getservbyport_r(int port, const char *proto, struct servent *se, char *buf, size_t buflen,
                                struct servent **res)
{
    return vela::serv_by_port(port, proto, se, buf, buflen, res);
}

VELA_EXPORT struct servent *getservbyname(const char *name, const char *proto)
{
    struct servent *res;
    if (int e = vela::serv_by_name(name, proto, &vela::entry, (char *)vela::entry_buf, sizeof vela::entry_buf, &res)) {
        errno = e;
        return nullptr;
    }
    return res;
}

VELA_EXPORT struct servent *getservbyport(int port, const char *proto)
{
    struct servent *res;
    if (int e = vela::serv_by_port(port, proto, &vela::entry, vela::name_buf, sizeof vela::name_buf, &res)) {
        errno = e;
        return nullptr;
    }
    return res;
}
