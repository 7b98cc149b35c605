// inet_ntop.  IPv6 groups are written in lower-case hexadecimal without
// leading zeros; an IPv4-mapped address ends in its dotted quad; the
// longest run of two or more zero groups (the first of equal runs) is
// written as "::".
#include "resolver/address/text.h"
#include <arpa/inet.h>
#include <errno.h>

namespace vela {
namespace {

constexpr unsigned char kMappedPrefix[12] = {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0xff, 0xff};
constexpr char kHex[] = "0123456789abcdef";

char *put_group(char *p, unsigned v)
{
    bool started = false;
    for (int shift = 12; shift >= 0; shift -= 4) {
        unsigned d = (v >> shift) & 0xf;
        if (d || started || !shift) {
            *p++ = kHex[d];
            started = true;
        }
    }
    return p;
}

// The text of a at p, with its NUL; returns its length.
size_t ntop6(const unsigned char *a, char *p)
{
    bool mapped = __builtin_memcmp(a, kMappedPrefix, sizeof kMappedPrefix) == 0;
    int groups = mapped ? 6 : 8;
    unsigned g[8];
    for (int i = 0; i < 8; i++)
        g[i] = (unsigned)a[2 * i] << 8 | a[2 * i + 1];
    int best = -1, best_len = 1;
    for (int i = 0; i < groups;) {
        if (g[i]) {
            i++;
            continue;
        }
        int j = i;
        while (j < groups && !g[j])
            j++;
        if (j - i > best_len) {
            best = i;
            best_len = j - i;
        }
        i = j;
    }
    char *start = p;
    for (int i = 0; i < groups; i++) {
        if (i == best) {
            *p++ = ':';
            if (i == 0)
                *p++ = ':';
            i += best_len - 1;
            continue;
        }
        p = put_group(p, g[i]);
        if (i + 1 < groups || mapped)
            *p++ = ':';
    }
    if (mapped)
        p = put_dotted_quad(p, a + 12);
    *p = 0;
    return (size_t)(p - start);
}

} // namespace
} // namespace vela

VELA_EXPORT const char *inet_ntop(int af, const void *__restrict src, char *__restrict dst, socklen_t size)
{
    char text[vela::kInet6TextMax];
    size_t n;
    const unsigned char *a = (const unsigned char *)src;
    if (af == AF_INET) {
        n = (size_t)(vela::put_dotted_quad(text, a) - text);
        text[n] = 0;
    } else if (af == AF_INET6) {
        n = vela::ntop6(a, text);
    } else {
        errno = EAFNOSUPPORT;
        return nullptr;
    }
    if (n >= size) {
        errno = ENOSPC;
        return nullptr;
    }
    __builtin_memcpy(dst, text, n + 1);
    return dst;
}
