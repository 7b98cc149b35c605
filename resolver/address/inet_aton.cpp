// inet_aton, inet_addr and inet_network: the traditional IPv4 forms.  One
// to four numbers split by "."; each is decimal, octal (leading 0) or
// hexadecimal (leading 0x) and must start with a digit.  The last number
// fills all the bytes the earlier ones leave: a, a.b (8 + 24 bits),
// a.b.c (8 + 8 + 16 bits), a.b.c.d.
#include "resolver/address/text.h"
#include <arpa/inet.h>

namespace vela {

namespace {

// One number as strtoul with base 0 reads it; false past 32 bits.
bool parse_number(const char *&s, uint32_t &out)
{
    uint32_t v = 0;
    if (*s != '0') {
        // Decimal, the common case: s starts with a digit 1-9.
        for (; is_digit((unsigned char)*s); s++)
            if (__builtin_mul_overflow(v, 10u, &v) || __builtin_add_overflow(v, (uint32_t)(*s - '0'), &v))
                return false;
        out = v;
        return true;
    }
    unsigned shift = 3;  // octal after a 0; hexadecimal after 0x
    bool any = true;     // the 0 itself
    s++;
    if ((*s | 0x20) == 'x') {
        shift = 4;
        any = false;
        s++;
    }
    for (int d; (d = hex_value((unsigned char)*s)) >= 0 && (unsigned)d < 1u << shift; s++) {
        if (v >> (32 - shift))
            return false;
        v = v << shift | (unsigned)d;
        any = true;
    }
    out = v;
    return any;
}

} // namespace

bool parse_ipv4_legacy(const char *s, in_addr_t *out)
{
    uint32_t part[4];
    int n = 0;
    for (;;) {
        if (!is_digit((unsigned char)*s) || n == 4)
            return false;
        if (!parse_number(s, part[n++]))
            return false;
        if (!*s)
            break;
        if (*s++ != '.')
            return false;
    }
    // The last part takes the bytes the others leave.
    uint32_t v = 0;
    for (int i = 0; i < n - 1; i++) {
        if (part[i] > 0xff)
            return false;
        v |= part[i] << (24 - 8 * i);
    }
    uint32_t last = part[n - 1];
    if (n > 1 && last >> (8 * (5 - n)))
        return false;
    *out = htonl(v | last);
    return true;
}

} // namespace vela

VELA_EXPORT int inet_aton(const char *s, struct in_addr *a)
{
    in_addr_t v;
    if (!vela::parse_ipv4_legacy(s, &v))
        return 0;
    a->s_addr = v;
    return 1;
}

VELA_EXPORT in_addr_t inet_addr(const char *s)
{
    in_addr_t v;
    return vela::parse_ipv4_legacy(s, &v) ? v : INADDR_NONE;
}

VELA_EXPORT in_addr_t inet_network(const char *s)
{
    in_addr_t v;
    return ntohl(vela::parse_ipv4_legacy(s, &v) ? v : INADDR_NONE);
}
