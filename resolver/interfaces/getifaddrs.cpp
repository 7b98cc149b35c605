// getifaddrs and freeifaddrs: one entry per link (its hardware addresses
// and statistics) and one per address, from the route-netlink dumps.  Each
// entry is one calloc block holding the record, its socket addresses, the
// name and, for links, a copy of the statistics; freeifaddrs frees the
// blocks one by one.
#include "resolver/interfaces/netlink.h"
#include <ifaddrs.h>
#include <net/if.h>
#include <netinet/in.h>
#include <netpacket/packet.h>
#include <stdlib.h>
#include <string.h>

namespace vela {
namespace {

// Turns the messages of the two netlink dumps into the linked list that getifaddrs hands out.
// netlink_enumerate passes messages to visit, and visit_link or visit_address appends an Entry at
// the tail of the Context's list, so links come before addresses. Links also go into a hash table
// by index, because an address entry takes its flags and default name from its link; the link dump
// therefore has to run first. The table lives only as long as the getifaddrs call, while the
// entries belong to the caller until freeifaddrs.
union AnyAddress {
    struct sockaddr sa;
    struct sockaddr_in v4;
    struct sockaddr_in6 v6;
    struct sockaddr_ll ll;
};

// ifa has to stay the first member: the list links point at it, and freeifaddrs passes that same
// pointer to free as the start of the block. The address, name and data pointers in ifa refer to
// storage in the same block, so an entry can't be moved or copied without setting them again.
struct Entry {
    struct ifaddrs ifa;
    Entry *hash_next;  // links only: the bucket chain
    unsigned index;
    AnyAddress addr, netmask, other;
    char name[IF_NAMESIZE];
    alignas(8) unsigned char data[];  // link statistics
};

constexpr unsigned kBuckets = 64;

struct Context {
    Entry *head, *tail;
    Entry *bucket[kBuckets];
};

// The zeroing by calloc matters: a null ifa_next ends the list, and pointers the visitors don't
// set stay null. The entry is linked in before it is filled, so a failure later in the walk still
// frees it through head.
Entry *new_entry(Context *c, size_t extra)
{
    Entry *e = (Entry *)calloc(1, sizeof(Entry) + extra);
    if (!e)
        return nullptr;
    if (c->tail)
        c->tail->ifa.ifa_next = &e->ifa;
    else
        c->head = e;
    c->tail = e;
    return e;
}

void set_name(Entry *e, const RouteAttr *a)
{
    size_t n = attr_size(a);
    if (n > IF_NAMESIZE - 1)
        n = IF_NAMESIZE - 1;
    memcpy(e->name, attr_data(a), n);
    e->name[n] = 0;
    e->name[strnlen(e->name, n)] = 0;
    e->ifa.ifa_name = e->name;
}

void set_hardware(AnyAddress *to, const RouteAttr *a, unsigned index, struct sockaddr **slot)
{
    size_t n = attr_size(a);
    // sll_addr has room for 8 bytes; a longer hardware address is cut, and sll_halen then gives
    // the cut length.
    if (n > sizeof to->ll.sll_addr)
        n = sizeof to->ll.sll_addr;
    to->ll.sll_family = AF_PACKET;
    to->ll.sll_ifindex = (int)index;
    to->ll.sll_halen = (unsigned char)n;
    memcpy(to->ll.sll_addr, attr_data(a), n);
    *slot = &to->sa;
}

// An IP address of `family` from an attribute; false when its size is not
// the family's.
bool set_ip(AnyAddress *to, int family, const RouteAttr *a, unsigned index, struct sockaddr **slot)
{
    size_t n = attr_size(a);
    if (family == AF_INET && n == 4) {
        to->v4.sin_family = AF_INET;
        memcpy(&to->v4.sin_addr, attr_data(a), 4);
    } else if (family == AF_INET6 && n == 16) {
        to->v6.sin6_family = AF_INET6;
        memcpy(&to->v6.sin6_addr, attr_data(a), 16);
        // A link-local address is unique only within its link, so the scope id says which one. For
        // other addresses it stays 0.
        if (IN6_IS_ADDR_LINKLOCAL(&to->v6.sin6_addr) || IN6_IS_ADDR_MC_LINKLOCAL(&to->v6.sin6_addr))
            to->v6.sin6_scope_id = index;
    } else {
        return false;
    }
    *slot = &to->sa;
    return true;
}

// Relies on the entry being zeroed: only the one bits are written, and the bytes after the prefix
// are left as they are.
void set_netmask(Entry *e, int family, unsigned prefix)
{
    unsigned char *m;
    unsigned bytes;
    if (family == AF_INET) {
        e->netmask.v4.sin_family = AF_INET;
        m = (unsigned char *)&e->netmask.v4.sin_addr;
        bytes = 4;
    } else {
        e->netmask.v6.sin6_family = AF_INET6;
        m = e->netmask.v6.sin6_addr.s6_addr;
        bytes = 16;
    }
    // Without this limit an oversized prefix would make the memset run past the address.
    if (prefix > 8 * bytes)
        prefix = 8 * bytes;
    memset(m, 0xff, prefix / 8);
    // For an IPv4 prefix of 20, two bytes are 0xff and m[2] becomes 0xff << 4, cut to 0xf0:
    // 255.255.240.0. A prefix of 32 has no remainder, so m[4], past the end, is not touched.
    if (prefix % 8)
        m[prefix / 8] = (unsigned char)(0xff << (8 - prefix % 8));
    e->ifa.ifa_netmask = &e->netmask.sa;
}

int visit_link(Context *c, const NetlinkHeader *h)
{
    if (h->len < sizeof *h + sizeof(IfInfoMessage))
        return 0;
    const IfInfoMessage *m = (const IfInfoMessage *)(h + 1);
    // The statistics are stored at the end of the entry's own block, so their size has to be known
    // before it is allocated; hence a first pass over the attributes.
    const RouteAttr *stats = nullptr;
    for (const RouteAttr *a = first_attr(h, sizeof *m); attr_ok(h, a); a = next_attr(a))
        if (a->type == kIflaStats)
            stats = a;
    Entry *e = new_entry(c, stats ? attr_size(stats) : 0);
    if (!e)
        return -1;
    e->index = (unsigned)m->index;
    e->ifa.ifa_flags = m->flags;
    for (const RouteAttr *a = first_attr(h, sizeof *m); attr_ok(h, a); a = next_attr(a)) {
        switch (a->type) {
        case kIflaAddress:
            set_hardware(&e->addr, a, e->index, &e->ifa.ifa_addr);
            break;
        case kIflaBroadcast:
            set_hardware(&e->other, a, e->index, &e->ifa.ifa_broadaddr);
            break;
        case kIflaIfname:
            set_name(e, a);
            break;
        case kIflaStats:
            memcpy(e->data, attr_data(a), attr_size(a));
            e->ifa.ifa_data = e->data;
            break;
        }
    }
    // Index 70 goes to bucket 70 % 64 = 6, ahead of the links already there. Only links are
    // entered, so visit_address can't find an address entry by mistake.
    unsigned b = e->index % kBuckets;
    e->hash_next = c->bucket[b];
    c->bucket[b] = e;
    return 0;
}

int visit_address(Context *c, const NetlinkHeader *h)
{
    if (h->len < sizeof *h + sizeof(IfAddrMessage))
        return 0;
    const IfAddrMessage *m = (const IfAddrMessage *)(h + 1);
    if (m->family != AF_INET && m->family != AF_INET6)
        return 0;
    Entry *link = c->bucket[m->index % kBuckets];
    while (link && link->index != m->index)
        link = link->hash_next;
    // An address whose link was not in the link dump is left out, since there are no flags or name
    // to give it.
    if (!link)
        return 0;
    Entry *e = new_entry(c, 0);
    if (!e)
        return -1;
    e->index = m->index;
    e->ifa.ifa_flags = link->ifa.ifa_flags;
    // The link's name is the default; a label attribute, if there is one, replaces it in the loop
    // below.
    memcpy(e->name, link->name, sizeof e->name);
    e->ifa.ifa_name = e->name;
    const RouteAttr *local = nullptr, *address = nullptr;
    for (const RouteAttr *a = first_attr(h, sizeof *m); attr_ok(h, a); a = next_attr(a)) {
        switch (a->type) {
        case kIfaLocal:
            local = a;
            break;
        case kIfaAddress:
            address = a;
            break;
        case kIfaBroadcast:
            set_ip(&e->other, m->family, a, e->index, &e->ifa.ifa_broadaddr);
            break;
        case kIfaLabel:
            set_name(e, a);
            break;
        }
    }
    // On a point-to-point link IFA_ADDRESS is the other end and IFA_LOCAL
    // this one; otherwise the two are the same, or only one is given.
    if (local && address && (link->ifa.ifa_flags & IFF_POINTOPOINT) && attr_size(local) == attr_size(address) &&
        memcmp(attr_data(local), attr_data(address), attr_size(local)))
        set_ip(&e->other, m->family, address, e->index, &e->ifa.ifa_dstaddr);
    const RouteAttr *own = local ? local : address;
    if (own && set_ip(&e->addr, m->family, own, e->index, &e->ifa.ifa_addr))
        set_netmask(e, m->family, m->prefixlen);
    return 0;
}

int visit(void *ctx, const NetlinkHeader *h)
{
    Context *c = (Context *)ctx;
    if (h->type == kRtmNewLink)
        return visit_link(c, h);
    if (h->type == kRtmNewAddr)
        return visit_address(c, h);
    return 0;
}

} // namespace
} // namespace vela

VELA_EXPORT void freeifaddrs(struct ifaddrs *ifa)
{
    while (ifa) {
        // The link is inside the block about to be freed, so it is read first.
        struct ifaddrs *next = ifa->ifa_next;
        free(ifa);
        ifa = next;
    }
}

VELA_EXPORT int getifaddrs(struct ifaddrs **list)
{
    vela::Context c = {};
    if (vela::netlink_enumerate(vela::visit, &c)) {
        // A failed walk may have built part of the list; it is freed here and *list is left unset.
        // A walk that finds nothing is a success with a null list.
        freeifaddrs(c.head ? &c.head->ifa : nullptr);
        return -1;
    }
    *list = c.head ? &c.head->ifa : nullptr;
    return 0;
}
