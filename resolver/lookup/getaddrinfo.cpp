// getaddrinfo and freeaddrinfo.  The result is one calloc block: a cell
// per (address, service) pair, each an addrinfo with its socket address,
// then the canonical name, stored once and shared.  Every cell knows its
// index in the block and the first holds the count of cells not yet
// freed, so that a tail of the list may be freed apart from its head.
#include "resolver/lookup/lookup.h"
#include "resolver/socket/socket_call.h"
#include "threading/lock.h"
#include "utilities/cancel_off.h"
#include <netdb.h>
#include <stdlib.h>
#include <string.h>

namespace vela {
namespace {

// Builds the address list by crossing the addresses from lookup_name with the services from
// lookup_service, and frees it in whole or in parts. getaddrinfo checks the hints, narrows the
// family under AI_ADDRCONFIG, runs both lookups and fills one Cell per pair. freeaddrinfo gets
// from a list node back to its Cell by a cast, so ai must stay the first member, and from there to
// the first cell through slot. Only the first cell's lock and remaining are used; the lock lets
// parts of one result be freed from different threads.
struct Cell {
    struct addrinfo ai;
    union {
        struct sockaddr_in v4;
        struct sockaddr_in6 v6;
    } sa;
    volatile int lock;
    short slot;
    short remaining;  // in the first cell
};

constexpr int kAcceptedFlags =
    AI_PASSIVE | AI_CANONNAME | AI_NUMERICHOST | AI_V4MAPPED | AI_ALL | AI_ADDRCONFIG | AI_NUMERICSERV;
// Connecting a datagram socket sends nothing, so no one need listen on this port.
constexpr int kProbePort = 65535;

// Whether a family has an address to be reached from: a UDP socket of it
// connected to its loopback address.  1 yes, 0 no, or EAI_SYSTEM.
int family_configured(int family)
{
    union {
        struct sockaddr sa;
        struct sockaddr_in v4;
        struct sockaddr_in6 v6;
    } to = {};
    socklen_t len;
    if (family == AF_INET) {
        to.v4.sin_family = AF_INET;
        to.v4.sin_port = htons(kProbePort);
        to.v4.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        len = sizeof to.v4;
    } else {
        to.v6.sin6_family = AF_INET6;
        to.v6.sin6_port = htons(kProbePort);
        to.v6.sin6_addr.s6_addr[15] = 1;
        len = sizeof to.v6;
    }
    NoCancel no_cancel;
    long fd = open_socket(family, SOCK_DGRAM | SOCK_CLOEXEC, 0);
    // A failed socket call leaves its negative error number in r, so EAFNOSUPPORT from there is
    // judged by the same switch as an error from connect.
    long r = fd;
    if (fd >= 0) {
        r = socket_call(__NR_connect, kSysConnect, fd, &to.sa, len);
        sys(__NR_close, fd);
    }
    if (r >= 0)
        return 1;
    // These errors mean the family can't be used here; another one, such as running out of
    // descriptors, says nothing about that and is reported as a failure.
    switch (-r) {
    case EADDRNOTAVAIL:
    case EAFNOSUPPORT:
    case EHOSTUNREACH:
    case ENETDOWN:
    case ENETUNREACH:
        return 0;
    }
    return EAI_SYSTEM;
}

} // namespace
} // namespace vela

VELA_EXPORT int getaddrinfo(const char *__restrict host, const char *__restrict serv,
                            const struct addrinfo *__restrict hint, struct addrinfo **__restrict res)
{
    using namespace vela;
    if (!host && !serv)
        return EAI_NONAME;
    int family = AF_UNSPEC, flags = 0, proto = 0, socktype = 0;
    if (hint) {
        family = hint->ai_family;
        flags = hint->ai_flags;
        proto = hint->ai_protocol;
        socktype = hint->ai_socktype;
        if (flags & ~kAcceptedFlags)
            return EAI_BADFLAGS;
        if (family != AF_UNSPEC && family != AF_INET && family != AF_INET6)
            return EAI_FAMILY;
    }
    int no_family = 0;
    if (flags & AI_ADDRCONFIG) {
        static constexpr int kFamilies[2] = {AF_INET, AF_INET6};
        for (int k = 0; k < 2; k++) {
            int f = kFamilies[k];
            // Skips the probe when the caller asked for the other family alone, or when the first
            // round has already switched to it.
            if (family == (f == AF_INET ? AF_INET6 : AF_INET))
                continue;
            int ok = family_configured(f);
            if (ok < 0)
                return ok;
            if (!ok) {
                // With AF_UNSPEC and no IPv4, family becomes AF_INET6. If IPv6 then fails too, or
                // the caller had asked for just the missing family, there is nothing left to
                // return and EAI_NODATA is noted.
                if (family == f)
                    no_family = EAI_NODATA;
                family = f == AF_INET ? AF_INET6 : AF_INET;
            }
        }
    }
    ServiceRecord ports[kMaxServices];
    int nservs = lookup_service(ports, serv, proto, socktype, flags);
    if (nservs < 0)
        return nservs;
    AddressRecord addrs[kMaxAddresses];
    char canon[kCanonSize];
    int naddrs = lookup_name(addrs, canon, host, family, flags);
    if (naddrs < 0)
        return naddrs;
    // Reported only after the lookups, so an unknown service or name gives its own error rather
    // than EAI_NODATA.
    if (no_family)
        return no_family;
    int ncells = naddrs * nservs;
    size_t canon_len = strlen(canon);
    // The zeroing leaves ai_flags 0, the last ai_next null and the lock word 0. The extra byte is
    // for the canonical name's NUL.
    Cell *cells = (Cell *)calloc(1, (size_t)ncells * sizeof(Cell) + canon_len + 1);
    if (!cells)
        return EAI_MEMORY;
    char *name = nullptr;
    if (canon_len) {
        name = (char *)(cells + ncells);
        memcpy(name, canon, canon_len + 1);
    }
    cells[0].remaining = (short)ncells;
    int k = 0;
    // Addresses keep their order and the services vary fastest: with 2 of each, cells 0 and 1 are
    // the first address with both services, cells 2 and 3 the second.
    for (int i = 0; i < naddrs; i++) {
        for (int j = 0; j < nservs; j++, k++) {
            Cell *c = &cells[k];
            c->slot = (short)k;
            c->ai.ai_family = addrs[i].family;
            c->ai.ai_socktype = ports[j].socktype;
            c->ai.ai_protocol = ports[j].proto;
            c->ai.ai_addr = (struct sockaddr *)&c->sa;
            c->ai.ai_canonname = name;
            if (addrs[i].family == AF_INET) {
                c->ai.ai_addrlen = sizeof c->sa.v4;
                c->sa.v4.sin_family = AF_INET;
                c->sa.v4.sin_port = htons(ports[j].port);
                __builtin_memcpy(&c->sa.v4.sin_addr, addrs[i].addr, 4);
            } else {
                c->ai.ai_addrlen = sizeof c->sa.v6;
                c->sa.v6.sin6_family = AF_INET6;
                c->sa.v6.sin6_port = htons(ports[j].port);
                c->sa.v6.sin6_scope_id = addrs[i].scope_id;
                __builtin_memcpy(&c->sa.v6.sin6_addr, addrs[i].addr, 16);
            }
            if (k)
                cells[k - 1].ai.ai_next = &c->ai;
        }
    }
    *res = &cells[0].ai;
    return 0;
}

VELA_EXPORT void freeaddrinfo(struct addrinfo *ai)
{
    using namespace vela;
    if (!ai)
        return;
    // Counts the nodes from the one given to the end of its list, stopping on the last so that its
    // slot can be read.
    int n = 1;
    for (; ai->ai_next; ai = ai->ai_next)
        n++;
    Cell *last = (Cell *)ai;
    // Take 6 cells, with the list cut by the caller after the second. Freeing the tail ends at
    // slot 5, steps back 5 cells to the start and lowers remaining from 6 to 2; freeing the head
    // later ends at slot 1 and brings it to 0, which frees the block.
    Cell *block = last - last->slot;
    lock(&block->lock);
    block->remaining = (short)(block->remaining - n);
    // While cells remain, the whole block has to stay, canonical name included, because the other
    // part of the list still points into it.
    if (block->remaining) {
        unlock(&block->lock);
        return;
    }
    free(block);
}
