// Interfaces where the test runs, without a namespace of its own: on a
// real kernel (test machines) route netlink arrives untranslated, which
// qemu-user cannot show.  lo (brought up if it is down) is index 1, has
// its link entry with statistics and 127.0.0.1/8, and is listed by
// if_nameindex.
// vela-test: cflags=-fno-builtin
#include <arpa/inet.h>
#include <ifaddrs.h>
#include <net/if.h>
#include <netpacket/packet.h>
#include <stdio.h>
#include <string.h>
#include "../lib/check.h"
#include "loopback.h"

int main(void)
{
    int e = loopback_bindable();
    if (e) {
        printf("SKIP: lo has no address here (%s)\n", strerror(e));
        return 77;
    }
    CHECK_UINT(if_nametoindex("lo"), 1);
    char name[IF_NAMESIZE];
    CHECK_STR(if_indextoname(1, name), "lo");
    struct ifaddrs *list;
    CHECK_INT(getifaddrs(&list), 0);
    int link = 0, v4 = 0;
    for (struct ifaddrs *i = list; i; i = i->ifa_next) {
        if (strcmp(i->ifa_name, "lo") || !i->ifa_addr)
            continue;
        CHECK(i->ifa_flags & IFF_LOOPBACK);
        if (i->ifa_addr->sa_family == AF_PACKET) {
            link++;
            CHECK_INT(((struct sockaddr_ll *)i->ifa_addr)->sll_ifindex, 1);
            CHECK(i->ifa_data != NULL);
        } else if (i->ifa_addr->sa_family == AF_INET) {
            struct sockaddr_in *a = (struct sockaddr_in *)i->ifa_addr, *m = (struct sockaddr_in *)i->ifa_netmask;
            v4 += a->sin_addr.s_addr == htonl(INADDR_LOOPBACK) && m && m->sin_addr.s_addr == htonl(0xff000000);
        }
    }
    CHECK_INT(link, 1);
    CHECK_INT(v4, 1);
    freeifaddrs(list);
    struct if_nameindex *ni = if_nameindex();
    int lo = 0;
    for (struct if_nameindex *p = ni; p && p->if_index; p++)
        lo += p->if_index == 1 && !strcmp(p->if_name, "lo");
    CHECK_INT(lo, 1);
    if_freenameindex(ni);
    return check_done();
}
