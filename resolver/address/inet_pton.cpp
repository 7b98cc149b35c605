// inet_pton: the strict text forms.  IPv4 is exactly four decimal parts of
// one to three digits, at most 255, without leading zeros; IPv6 is up to
// eight groups of one to four hexadecimal digits with at most one "::",
// and a final dotted quad in place of the last two groups.
#include "resolver/address/text.h"
#include <arpa/inet.h>
#include <errno.h>

namespace vela {
namespace {

constexpr int kGroups = 8;

bool pton4(const char *s, unsigned char *out)
{
    for (int part = 0; part < 4; part++) {
        if (part) {
            if (*s != '.')
                return false;
            s++;
        }
        unsigned v = 0;
        int digits = 0;
        while (is_digit((unsigned char)*s) && digits < 4) {
            v = v * 10 + (unsigned)(*s++ - '0');
            digits++;
        }
        if (!digits || digits > 3 || v > 255 || (digits > 1 && s[-digits] == '0'))
            return false;
        out[part] = (unsigned char)v;
    }
    return *s == 0;
}

} // namespace

bool parse_ipv6(const char *s, unsigned char *out)
{
    uint16_t g[kGroups] = {};
    int n = 0;     // groups stored
    int gap = -1;  // group index where "::" stands
    if (*s == ':') {
        if (s[1] != ':')
            return false;
        s += 2;
        gap = 0;
        if (!*s)
            goto done;
    }
    for (;;) {
        if (n == kGroups)
            return false;
        // A dotted quad ends the text and takes two groups.
        const char *q = s;
        while (hex_value((unsigned char)*q) >= 0)
            q++;
        if (*q == '.') {
            if (n > kGroups - 2)
                return false;
            unsigned char v4[4];
            if (!pton4(s, v4))
                return false;
            g[n++] = (uint16_t)(v4[0] << 8 | v4[1]);
            g[n++] = (uint16_t)(v4[2] << 8 | v4[3]);
            break;
        }
        if (q == s || q - s > 4)
            return false;
        unsigned v = 0;
        for (; s < q; s++)
            v = v << 4 | (unsigned)hex_value((unsigned char)*s);
        g[n++] = (uint16_t)v;
        if (!*s)
            break;
        if (*s != ':')
            return false;
        s++;
        if (*s == ':') {
            if (gap >= 0)
                return false;
            gap = n;
            s++;
            if (!*s)
                break;
        } else if (!*s) {
            return false;
        }
    }
done:
    if (gap < 0 ? n != kGroups : n == kGroups)
        return false;
    uint16_t full[kGroups] = {};
    if (gap < 0) {
        __builtin_memcpy(full, g, sizeof g);
    } else {
        for (int i = 0; i < gap; i++)
            full[i] = g[i];
        int tail = n - gap;
        for (int i = 0; i < tail; i++)
            full[kGroups - tail + i] = g[gap + i];
    }
    for (int i = 0; i < kGroups; i++) {
        out[2 * i] = (unsigned char)(full[i] >> 8);
        out[2 * i + 1] = (unsigned char)full[i];
    }
    return true;
}

} // namespace vela

VELA_EXPORT int inet_pton(int af, const char *__restrict src, void *__restrict dst)
{
    unsigned char a[16];
    if (af == AF_INET) {
        if (!vela::pton4(src, a))
            return 0;
        __builtin_memcpy(dst, a, 4);
        return 1;
    }
    if (af == AF_INET6) {
        if (!vela::parse_ipv6(src, a))
            return 0;
        __builtin_memcpy(dst, a, 16);
        return 1;
    }
    errno = EAFNOSUPPORT;
    return -1;
}
