// inet_pton: the strict text forms.  IPv4 is exactly four decimal parts of
// one to three digits, at most 255, without leading zeros; IPv6 is up to
// eight groups of one to four hexadecimal digits with at most one "::",
// and a final dotted quad in place of the last two groups.
#include "resolver/address/text.h"
#include <arpa/inet.h>
#include <errno.h>

namespace vela {
namespace {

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
    unsigned char a[16];
    int n = 0;     // bytes stored
    int gap = -1;  // byte index where "::" stands
    if (*s == ':') {
        if (s[1] != ':')
            return false;
        s += 2;
        gap = 0;
    }
    while (*s) {
        if (n == 16)
            return false;
        const char *group = s;
        unsigned v = 0;
        int d, digits = 0;
        while ((d = hex_value((unsigned char)*s)) >= 0) {
            v = v << 4 | (unsigned)d;
            s++;
            digits++;
        }
        if (*s == '.') {
            // A dotted quad ends the text and takes the last four bytes.
            if (n > 12 || !pton4(group, a + n))
                return false;
            n += 4;
            break;
        }
        if (!digits || digits > 4)
            return false;
        a[n++] = (unsigned char)(v >> 8);
        a[n++] = (unsigned char)v;
        if (!*s)
            break;
        if (*s++ != ':')
            return false;
        if (*s == ':') {
            if (gap >= 0)
                return false;
            gap = n;
            s++;
        } else if (!*s) {
            return false;
        }
    }
    if (gap < 0) {
        if (n != 16)
            return false;
        __builtin_memcpy(out, a, 16);
        return true;
    }
    if (n == 16)
        return false;  // "::" stands for at least one group
    int tail = n - gap;
    __builtin_memcpy(out, a, (size_t)gap);
    __builtin_memset(out + gap, 0, (size_t)(16 - n));
    __builtin_memcpy(out + 16 - tail, a + gap, (size_t)tail);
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
