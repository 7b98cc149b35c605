// dn_skipname: the length of the encoded name at src.  Unlike dn_expand it
// treats only 0xC0 and above as a pointer; 0x40-0xBF are plain lengths.
#include "resolver/dns/message.h"
#include <resolv.h>

namespace vela {

int skip_name(const unsigned char *src, const unsigned char *eom)
{
    const unsigned char *p = src;
    while (p < eom) {
        if (!*p)
            return (int)(p - src + 1);
        if (*p >= kPointerFlags)
            return p + 1 < eom ? (int)(p - src + 2) : -1;
        if (*p >= eom - p)
            return -1;
        p += *p + 1;
    }
    return -1;
}

} // namespace vela

VELA_EXPORT int dn_skipname(const unsigned char *src, const unsigned char *eom)
{
    return vela::skip_name(src, eom);
}
