// Network numbers as text, in the traditional forms: inet_net_pton and
// inet_net_ntop for "a.b.c.d/bits" (IPv4 only; the text shows the octets
// the width covers, with the bits beyond it cleared), inet_neta for a
// network number in host order (its non-zero octets).
#include "resolver/address/text.h"
#include <arpa/inet.h>
#include <errno.h>
#include <string.h>

namespace vela {
namespace {

constexpr int kMaxBits = 32;
constexpr size_t kNetTextMax = sizeof "255.255.255.255/32";

// The width a network of this first octet has by its class.
int class_bits(unsigned first)
{
    if (first >= 240)
        return 32;
    if (first >= 224)
        return 4;
    if (first >= 192)
        return 24;
    if (first >= 128)
        return 16;
    return 8;
}

} // namespace
} // namespace vela

// Returns the number of bits of the network, its leading bytes in dst;
// -1 with ENOENT for bad text, EMSGSIZE when dst is too small.
VELA_EXPORT int inet_net_pton(int af, const char *src, void *dst, size_t size)
{
    using namespace vela;
    if (af != AF_INET) {
        errno = EAFNOSUPPORT;
        return -1;
    }
    unsigned char a[4] = {};
    int octets = 0;
    const char *s = src;
    if (s[0] == '0' && (s[1] | 0x20) == 'x' && hex_value((unsigned char)s[2]) >= 0) {
        // Hexadecimal: pairs of digits fill the bytes from the first.
        s += 2;
        int digits = 0;
        for (int d; (d = hex_value((unsigned char)*s)) >= 0; s++, digits++) {
            if (digits == 8)
                goto bad;
            a[digits / 2] = (unsigned char)(a[digits / 2] | d << (digits % 2 ? 0 : 4));
        }
        octets = (digits + 1) / 2;
    } else {
        for (;;) {
            if (!is_digit((unsigned char)*s))
                goto bad;
            if (octets == 4) {
                errno = EMSGSIZE;
                return -1;
            }
            unsigned v = 0;
            int n = 0;
            while (is_digit((unsigned char)*s) && n < 4) {
                v = v * 10 + (unsigned)(*s++ - '0');
                n++;
            }
            if (v > 255)
                goto bad;
            a[octets++] = (unsigned char)v;
            if (*s != '.')
                break;
            s++;
        }
    }
    int bits;
    if (*s == '/') {
        s++;
        if (!is_digit((unsigned char)*s))
            goto bad;
        bits = 0;
        while (is_digit((unsigned char)*s) && bits <= kMaxBits)
            bits = bits * 10 + (*s++ - '0');
        if (bits > kMaxBits) {
            errno = EMSGSIZE;
            return -1;
        }
    } else {
        bits = class_bits(a[0]);
        if (bits < 8 * octets)
            bits = 8 * octets;
    }
    if (*s)
        goto bad;
    {
        // Every octet given is stored, even beyond the width.
        size_t bytes = (size_t)(bits + 7) / 8;
        if (bytes < (size_t)octets)
            bytes = (size_t)octets;
        if (bytes > size) {
            errno = EMSGSIZE;
            return -1;
        }
        memcpy(dst, a, bytes);
    }
    return bits;
bad:
    errno = ENOENT;
    return -1;
}

VELA_EXPORT char *inet_net_ntop(int af, const void *src, int bits, char *dst, size_t size)
{
    using namespace vela;
    if (af != AF_INET) {
        errno = EAFNOSUPPORT;
        return nullptr;
    }
    if (bits < 0 || bits > kMaxBits) {
        errno = EINVAL;
        return nullptr;
    }
    const unsigned char *a = (const unsigned char *)src;
    char text[kNetTextMax];
    char *p = text;
    int bytes = bits ? (bits + 7) / 8 : 1;
    for (int i = 0; i < bytes; i++) {
        if (i)
            *p++ = '.';
        int kept = bits - 8 * i;  // bits of this octet inside the width
        unsigned mask = kept >= 8 ? 0xff : kept <= 0 ? 0 : (0xff << (8 - kept)) & 0xff;
        p = put_decimal_byte(p, a[i] & mask);
    }
    *p++ = '/';
    if (bits >= 10)
        *p++ = (char)('0' + bits / 10);
    *p++ = (char)('0' + bits % 10);
    *p = 0;
    if ((size_t)(p - text) >= size) {
        errno = EMSGSIZE;
        return nullptr;
    }
    return (char *)memcpy(dst, text, (size_t)(p - text) + 1);
}

// The non-zero octets of a network number, from the most significant;
// "0.0.0.0" for 0.
VELA_EXPORT char *inet_neta(in_addr_t net, char *dst, size_t size)
{
    using namespace vela;
    char text[kInet4TextMax];
    char *p = text;
    if (!net) {
        strcpy(text, "0.0.0.0");
        p = text + 7;
    } else {
        for (int shift = 24; shift >= 0; shift -= 8) {
            unsigned octet = net >> shift & 0xff;
            if (!octet)
                continue;
            if (p != text)
                *p++ = '.';
            p = put_decimal_byte(p, octet);
        }
        *p = 0;
    }
    if ((size_t)(p - text) >= size) {
        errno = EMSGSIZE;
        return nullptr;
    }
    return (char *)memcpy(dst, text, (size_t)(p - text) + 1);
}
