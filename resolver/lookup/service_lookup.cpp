// The service lookup: a port number, or a name from /etc/services (lines
// of "name port/protocol aliases..."), as TCP and UDP records.
#include "resolver/lookup/lookup.h"
#include "streams/file.h"
#include <errno.h>
#include <netdb.h>
#include <netinet/in.h>
#include <stdlib.h>
#include <string.h>

namespace vela {

// Resolves a service to port, protocol and socket type in three stages: the socket type narrows
// the protocol, a null or numeric name is answered directly, and other names are searched in the
// services file. The narrowed proto filters both later stages, with 0 admitting TCP and UDP. Ports
// are in host order, and callers get a count of one or two or a negative code.
constexpr unsigned long kMaxPort = 65535;

int lookup_service(ServiceRecord buf[kMaxServices], const char *name, int proto, int socktype, int flags)
{
    switch (socktype) {
    case SOCK_STREAM:
        if (proto && proto != IPPROTO_TCP)
            return EAI_SERVICE;
        proto = IPPROTO_TCP;
        break;
    case SOCK_DGRAM:
        if (proto && proto != IPPROTO_UDP)
            return EAI_SERVICE;
        proto = IPPROTO_UDP;
        break;
    case 0:
        break;
    default:
        // Other socket types have no named services, so only a null name passes, with port 0 and
        // the caller's values kept.
        if (name)
            return EAI_SERVICE;
        buf[0] = {0, (uint8_t)proto, (uint8_t)socktype};
        return 1;
    }
    unsigned long port = 0;
    bool numeric = !name;
    if (name) {
        if (!*name)
            return EAI_SERVICE;
        // Entirely decimal digits: a port number.
        const char *p = name;
        // Stops once port passes 65535, so that a long digit string cannot overflow: "99999999"
        // stops at 99999. The next loop skips the remaining digits, so the string still counts as
        // numeric and is refused.
        while ((unsigned)(*p - '0') < 10 && port <= kMaxPort)
            port = port * 10 + (unsigned long)(*p++ - '0');
        while ((unsigned)(*p - '0') < 10)
            p++;
        numeric = !*p;
        if (numeric && port > kMaxPort)
            return EAI_SERVICE;
    }
    if (numeric) {
        int cnt = 0;
        // With no protocol given both records are stored, TCP first.
        if (proto != IPPROTO_UDP)
            buf[cnt++] = {(uint16_t)port, IPPROTO_TCP, SOCK_STREAM};
        if (proto != IPPROTO_TCP)
            buf[cnt++] = {(uint16_t)port, IPPROTO_UDP, SOCK_DGRAM};
        return cnt;
    }
    if (flags & AI_NUMERICSERV)
        return EAI_NONAME;

    File record;
    unsigned char array[kFileStreamBuffer];
    char line[kServicesLine];
    File *f = open_caller_buffer(kServicesPath, &record, array, sizeof array);
    if (!f)
        return errno == ENOENT || errno == ENOTDIR || errno == EACCES ? EAI_SERVICE : EAI_SYSTEM;
    size_t l = strlen(name);
    int cnt = 0;
    while (cnt < kMaxServices && read_line(f, line, sizeof line)) {
        if (char *h = strchr(line, '#'))
            *h = 0;
        // The name is the first word or one of the aliases.
        if (strncmp(line, name, l) || (line[l] && !is_blank((unsigned char)line[l]))) {
            if (!has_word(line, name, l))
                continue;
        }
        char *p = line;
        while (*p && !is_blank((unsigned char)*p))
            p++;
        char *z;
        // strtoul skips the blanks before the number and leaves z at the slash; z == p means there
        // was no number.
        port = strtoul(p, &z, 10);
        if (port > kMaxPort || z == p)
            continue;
        if (!strncmp(z, "/udp", 4)) {
            if (proto == IPPROTO_TCP)
                continue;
            buf[cnt++] = {(uint16_t)port, IPPROTO_UDP, SOCK_DGRAM};
        } else if (!strncmp(z, "/tcp", 4)) {
            if (proto == IPPROTO_UDP)
                continue;
            buf[cnt++] = {(uint16_t)port, IPPROTO_TCP, SOCK_STREAM};
        }
    }
    close_caller_buffer(f);
    return cnt ? cnt : EAI_SERVICE;
}

} // namespace vela
