// Address text shared by the conversions: digit helpers, and the IPv4
// parser behind inet_aton, inet_addr and the resolver's literal parser.
#pragma once

#include "runtime/base.h"
#include <netinet/in.h>

namespace vela __attribute__((visibility("hidden"))) {

// inet_aton's rules: 1 to 4 numbers (decimal, octal, hexadecimal) split
// by "."; true and the address in network order, or false.
bool parse_ipv4_legacy(const char *s, in_addr_t *out);
// inet_pton's IPv6 rules: true and the 16 bytes, or false.
bool parse_ipv6(const char *s, unsigned char *out);

inline bool is_digit(unsigned char c) { return (unsigned)(c - '0') < 10; }

inline int hex_value(unsigned char c)
{
    if (is_digit(c))
        return c - '0';
    c |= 0x20;
    if ((unsigned)(c - 'a') < 6)
        return c - 'a' + 10;
    return -1;
}

// Writes v (0-255) in decimal at p; returns the end.
inline char *put_decimal_byte(char *p, unsigned v)
{
    if (v >= 100) {
        *p++ = (char)('0' + v / 100);
        v %= 100;
        *p++ = (char)('0' + v / 10);
    } else if (v >= 10) {
        *p++ = (char)('0' + v / 10);
    }
    *p++ = (char)('0' + v % 10);
    return p;
}

// The dotted quad of a[0..3] at p; returns the end (no NUL).
inline char *put_dotted_quad(char *p, const unsigned char *a)
{
    for (int i = 0; i < 4; i++) {
        if (i)
            *p++ = '.';
        p = put_decimal_byte(p, a[i]);
    }
    return p;
}

// The longest text inet_ntop writes, with its NUL.
constexpr size_t kInet6TextMax = 46;
constexpr size_t kInet4TextMax = 16;

} // namespace vela
