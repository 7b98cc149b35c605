// Interfaces over route netlink and ioctl, in a namespace of the test's own
// (interfaces.py): lo is index 1 with its own two addresses and the three
// the driver adds: one with a broadcast address, one with a label, one
// IPv6, each with its netmask.
// vela-test: driver=interfaces.py
#include <arpa/inet.h>
#include <ifaddrs.h>
#include <net/if.h>
#include <netpacket/packet.h>
#include <stdio.h>
#include <string.h>
#include "../lib/check.h"

static const char *text(const struct sockaddr *sa, char *buf)
{
    if (!sa)
        return "-";
    if (sa->sa_family == AF_INET)
        return inet_ntop(AF_INET, &((const struct sockaddr_in *)sa)->sin_addr, buf, INET6_ADDRSTRLEN);
    if (sa->sa_family == AF_INET6)
        return inet_ntop(AF_INET6, &((const struct sockaddr_in6 *)sa)->sin6_addr, buf, INET6_ADDRSTRLEN);
    if (sa->sa_family == AF_PACKET)
        return "link";
    return "?";
}

// Whether the list has an entry for the interface with this address (and
// netmask and broadcast address when given).
static int has(struct ifaddrs *list, const char *name, const char *addr, const char *mask, const char *brd)
{
    char a[INET6_ADDRSTRLEN], m[INET6_ADDRSTRLEN], b[INET6_ADDRSTRLEN];
    for (struct ifaddrs *i = list; i; i = i->ifa_next) {
        if (strcmp(i->ifa_name, name) || strcmp(text(i->ifa_addr, a), addr))
            continue;
        if (mask && strcmp(text(i->ifa_netmask, m), mask))
            continue;
        if (brd && strcmp(text(i->ifa_broadaddr, b), brd))
            continue;
        return 1;
    }
    return 0;
}

int main(int argc, char **argv)
{
    // qemu-user hands the IFA_BROADCAST attribute over byte-swapped (the
    // peer sees the same), so under it the swapped value is what arrives.
    int qemu_user = argc > 1 && !strcmp(argv[1], "qemu-user");
    CHECK_UINT(if_nametoindex("lo"), 1);
    CHECK_UINT(if_nametoindex("nosuch0"), 0);
    char name[IF_NAMESIZE];
    CHECK_STR(if_indextoname(1, name), "lo");
    CHECK(if_indextoname(999, name) == NULL);

    struct ifaddrs *list;
    CHECK_INT(getifaddrs(&list), 0);
    CHECK(has(list, "lo", "link", NULL, NULL));
    CHECK(has(list, "lo", "127.0.0.1", "255.0.0.0", NULL));
    CHECK(has(list, "lo", "::1", "ffff:ffff:ffff:ffff:ffff:ffff:ffff:ffff", NULL));
    for (struct ifaddrs *i = list; i; i = i->ifa_next)
        if (!strcmp(i->ifa_name, "lo")) {
            CHECK(i->ifa_flags & IFF_UP);
            CHECK(i->ifa_flags & IFF_LOOPBACK);
            if (i->ifa_addr && i->ifa_addr->sa_family == AF_PACKET) {
                CHECK_INT(((struct sockaddr_ll *)i->ifa_addr)->sll_ifindex, 1);
                CHECK(i->ifa_data != NULL);  // the link statistics
            }
        }
    CHECK(has(list, "lo", "192.0.2.7", "255.255.255.0", qemu_user ? "255.2.0.192" : "192.0.2.255"));
    CHECK(has(list, "lo:x", "198.51.100.9", "255.255.255.192", NULL));
    CHECK(has(list, "lo", "2001:db8::7", "ffff:ffff:ffff:ffff::", NULL));
    freeifaddrs(list);

    struct if_nameindex *ni = if_nameindex();
    CHECK(ni != NULL);
    int lo = 0, x = 0, n = 0;
    for (struct if_nameindex *p = ni; p && p->if_index; p++, n++) {
        lo += p->if_index == 1 && !strcmp(p->if_name, "lo");
        x += p->if_index == 1 && !strcmp(p->if_name, "lo:x");
    }
    CHECK_INT(lo, 1);
    CHECK_INT(x, 1);
    CHECK_INT(n, 2);
    if_freenameindex(ni);
    return check_done();
}
