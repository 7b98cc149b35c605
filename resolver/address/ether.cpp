// Ethernet addresses as text: six hexadecimal bytes joined by ":".  There
// is no ethers database: ether_line, ether_ntohost and ether_hostton fail.
#include "resolver/address/text.h"
#include <netinet/ether.h>

namespace vela {
namespace {
constexpr size_t kEtherTextMax = 18;  // "XX:XX:XX:XX:XX:XX" and NUL
constexpr char kHexUpper[] = "0123456789ABCDEF";
} // namespace
} // namespace vela

VELA_EXPORT struct ether_addr *ether_aton_r(const char *s, struct ether_addr *a)
{
    // Bytes collect in a local, so a malformed string returns null and leaves *a as it was.
    struct ether_addr out;
    for (int i = 0; i < ETH_ALEN; i++) {
        if (i && *s++ != ':')
            return nullptr;
        int hi = vela::hex_value((unsigned char)*s);
        if (hi < 0)
            return nullptr;
        s++;
        unsigned v = (unsigned)hi;
        int lo = vela::hex_value((unsigned char)*s);
        // The second digit is optional: "a:" gives 0x0a, while "1b" gives 0x1 << 4 | 0xb = 0x1b. A
        // third digit fails the next ':' or end check.
        if (lo >= 0) {
            v = v << 4 | (unsigned)lo;
            s++;
        }
        out.ether_addr_octet[i] = (uint8_t)v;
    }
    if (*s)
        return nullptr;
    *a = out;
    return a;
}

VELA_EXPORT struct ether_addr *ether_aton(const char *s)
{
    // One static result serves every caller: the next successful parse overwrites it.
    static struct ether_addr a;
    return ether_aton_r(s, &a);
}

// buf needs 18 bytes. Leading zeros are kept, so 0x0a prints as "0A" and the text is 17 characters
// long.
VELA_EXPORT char *ether_ntoa_r(const struct ether_addr *a, char *buf)
{
    char *p = buf;
    for (int i = 0; i < ETH_ALEN; i++) {
        if (i)
            *p++ = ':';
        *p++ = vela::kHexUpper[a->ether_addr_octet[i] >> 4];
        *p++ = vela::kHexUpper[a->ether_addr_octet[i] & 0xf];
    }
    *p = 0;
    return buf;
}

VELA_EXPORT char *ether_ntoa(const struct ether_addr *a)
{
    // Each call rewrites this buffer, so a returned string lasts only until the next one.
    static char text[vela::kEtherTextMax];
    return ether_ntoa_r(a, text);
}

VELA_EXPORT int ether_line(const char *, struct ether_addr *, char *) { return -1; }
VELA_EXPORT int ether_ntohost(char *, const struct ether_addr *) { return -1; }
VELA_EXPORT int ether_hostton(const char *, struct ether_addr *) { return -1; }
