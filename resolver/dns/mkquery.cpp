// res_mkquery: one question, recursion desired and the AD bit set.  The
// name's labels are laid out in place: its text is copied one byte to the
// right and each "." becomes the length of the label after it.
#include "resolver/dns/message.h"
#include "timekeeping/clock.h"
#include <resolv.h>
#include <string.h>

namespace vela {

int make_query(int op, const char *dname, int cls, int type, unsigned char *buf, int buflen)
{
    constexpr int kOpcodeShift = 3, kRecursionDesired = 1;
    size_t l = strnlen(dname, 255);
    if (l && dname[l - 1] == '.')
        l--;
    if (l && dname[l - 1] == '.')
        return -1;
    if (l > 253)
        return -1;
    int n = 17 + (int)l + !!l;
    if ((unsigned)cls > 255 || (unsigned)type > 255 || (unsigned)op > 15 || n > buflen)
        return -1;
    unsigned char q[kQueryBuffer] = {};
    q[2] = (unsigned char)(op << kOpcodeShift | kRecursionDesired);
    q[3] = kAdBit;
    q[5] = 1;
    // Label lengths: each "." (and the byte before the name) becomes the
    // length of the label that follows it.
    constexpr int kText = kHeaderSize + 1;
    memcpy(q + kText, dname, l);
    if (l) {
        int start = kHeaderSize;
        for (int k = kText;; k++) {
            bool end = k == kText + (int)l;
            if (!end && q[k] != '.')
                continue;
            int len = k - start - 1;
            if (len == 0 || len > kLabelMax)
                return -1;
            q[start] = (unsigned char)len;
            start = k;
            if (end)
                break;
        }
    }
    // After the zero byte that ends the name: QTYPE and QCLASS.
    int t = kHeaderSize + (l ? (int)l + 2 : 1);
    q[t + 1] = (unsigned char)type;
    q[t + 3] = (unsigned char)cls;
    Time64 now = {};
    clock_read(CLOCK_REALTIME, &now);
    unsigned id = ((unsigned)now.nsec + ((unsigned)now.nsec >> 16)) & 0xffff;
    q[0] = (unsigned char)(id >> 8);
    q[1] = (unsigned char)id;
    memcpy(buf, q, (size_t)n);
    return n;
}

} // namespace vela

VELA_EXPORT int res_mkquery(int op, const char *dname, int cls, int type, const unsigned char *, int,
                            const unsigned char *, unsigned char *buf, int buflen)
{
    return vela::make_query(op, dname, cls, type, buf, buflen);
}
