// The route-netlink enumeration behind getifaddrs and if_nameindex: a dump
// of every link, then of every address.
#pragma once

#include "runtime/kernel/socket.h"

namespace vela __attribute__((visibility("hidden"))) {

// Called for every link and address message; a non-zero result stops the
// walk and becomes its result.
using NetlinkVisitor = int (*)(void *ctx, const NetlinkHeader *h);

// 0 when both dumps ran to their end, a visitor's non-zero result, or -1
// (socket, send or receive failure, or an error message).
int netlink_enumerate(NetlinkVisitor visit, void *ctx);

// The attributes after a message's fixed part of `fixed` bytes.
inline const RouteAttr *first_attr(const NetlinkHeader *h, size_t fixed)
{
    return (const RouteAttr *)((const unsigned char *)(h + 1) + ((fixed + kNetlinkAlign - 1) & ~(kNetlinkAlign - 1)));
}
inline bool attr_ok(const NetlinkHeader *h, const RouteAttr *a)
{
    const unsigned char *end = (const unsigned char *)h + h->len;
    return (const unsigned char *)a + sizeof *a <= end && a->len >= sizeof *a &&
           (const unsigned char *)a + a->len <= end;
}
inline const RouteAttr *next_attr(const RouteAttr *a)
{
    return (const RouteAttr *)((const unsigned char *)a + ((a->len + kNetlinkAlign - 1) & ~(kNetlinkAlign - 1)));
}
inline const void *attr_data(const RouteAttr *a) { return a + 1; }
inline size_t attr_size(const RouteAttr *a) { return a->len - sizeof *a; }

} // namespace vela
