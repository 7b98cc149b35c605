// dn_expand and ns_name_uncompress: a name from a message in presentation
// form.  Every step of the walk counts two, and the walk gives up once the
// count reaches the message's size, which bounds any loop of pointers.
#include "resolver/dns/message.h"
#include <errno.h>
#include <resolv.h>

namespace vela {

constexpr unsigned char kExtendedLabel = 0x40;

int expand_name(const unsigned char *msg, const unsigned char *eom, const unsigned char *src, char *dst, int space)
{
    if (src == eom || space < 1 || eom <= msg)
        return -1;
    const unsigned char *p = src;
    char *out = dst;
    char *limit = dst + (space > kNameTextMax ? kNameTextMax : space);
    int result = -1;
    long size = eom - msg;
    for (long steps = 0; steps < size; steps += 2) {
        // Any byte of 0x40 or more is taken as a pointer: the two label
        // kinds the 0x40 and 0x80 bits once announced are not supported.
        if (*p >= kExtendedLabel) {
            if (p + 1 == eom)
                return -1;
            unsigned target = (unsigned)(p[0] & 0x3f) << 8 | p[1];
            if (target >= (unsigned long)size)
                return -1;
            if (result < 0)
                result = (int)(p + 2 - src);
            p = msg + target;
        } else if (*p) {
            if (out != dst)
                *out++ = '.';
            int j = *p++;
            if (j >= eom - p || j >= limit - out)
                return -1;
            while (j--)
                *out++ = (char)*p++;
        } else {
            *out = 0;
            if (result < 0)
                result = (int)(p + 1 - src);
            return result;
        }
    }
    return -1;
}

} // namespace vela

VELA_EXPORT int dn_expand(const unsigned char *msg, const unsigned char *eom, const unsigned char *src, char *dst,
                          int space)
{
    return vela::expand_name(msg, eom, src, dst, space);
}

VELA_EXPORT int ns_name_uncompress(const unsigned char *msg, const unsigned char *eom, const unsigned char *src,
                                   char *dst, size_t size)
{
    int r = vela::expand_name(msg, eom, src, dst, size > 0x7fffffff ? 0x7fffffff : (int)size);
    if (r < 0)
        errno = EMSGSIZE;
    return r;
}
