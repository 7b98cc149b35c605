// The IPv6 wildcard and loopback addresses.
#include "runtime/base.h"
#include <netinet/in.h>

extern "C" {
// Without these extern declarations, the const definitions below would have internal linkage in
// C++ and export nothing.
extern VELA_PUBLIC const struct in6_addr in6addr_any;
extern VELA_PUBLIC const struct in6_addr in6addr_loopback;
const struct in6_addr in6addr_any = {};
const struct in6_addr in6addr_loopback = {{{0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1}}};
}
