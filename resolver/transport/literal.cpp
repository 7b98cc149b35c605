// The IP literal parser of the lookups and of "nameserver" lines: every
// traditional IPv4 form (as inet_aton reads them), or an IPv6 address with
// an optional "%" and a scope: a number, or for link-local addresses an
// interface name.
#include "resolver/address/text.h"
#include "resolver/interfaces/interfaces.h"
#include "resolver/transport/resolver.h"
#include <net/if.h>
#include <netdb.h>
#include <string.h>

namespace vela {

int parse_literal(AddressRecord *out, const char *s, int family)
{
    in_addr_t v4;
    if (parse_ipv4_legacy(s, &v4)) {
        if (family == AF_INET6)
            return EAI_NODATA;
        *out = {};
        out->family = AF_INET;
        __builtin_memcpy(out->addr, &v4, 4);
        return 1;
    }
    constexpr size_t kMaxAddressText = 63;
    char text[kMaxAddressText + 1];
    const char *pct = strchr(s, '%');
    if (pct && (size_t)(pct - s) <= kMaxAddressText) {
        memcpy(text, s, (size_t)(pct - s));
        text[pct - s] = 0;
        s = text;
    } else {
        pct = nullptr;
    }
    unsigned char a[16];
    if (!parse_ipv6(s, a))
        return 0;
    if (family == AF_INET)
        return EAI_NODATA;
    out->family = AF_INET6;
    memcpy(out->addr, a, 16);
    out->scope_id = 0;
    if (!pct)
        return 1;
    const char *scope = pct + 1;
    bool numeric = *scope != 0;
    uint64_t id = 0;
    for (const char *p = scope; *p; p++) {
        if (!is_digit((unsigned char)*p)) {
            numeric = false;
            break;
        }
        id = id * 10 + (unsigned)(*p - '0');
        if (id > 0xffffffffu)
            return EAI_NONAME;
    }
    if (!numeric) {
        bool link_local = (a[0] == 0xfe && (a[1] & 0xc0) == 0x80) || (a[0] == 0xff && (a[1] & 0x0f) == 2);
        if (!link_local)
            return EAI_NONAME;
        id = interface_index(scope);
        if (!id)
            return EAI_NONAME;
    }
    out->scope_id = (uint32_t)id;
    return 1;
}

} // namespace vela
