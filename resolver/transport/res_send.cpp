// res_send: one query through the multi-query sender.  An answer buffer
// smaller than a UDP answer can be is replaced by a local one and the
// answer copied out as far as it fits.
#include "resolver/transport/resolver.h"
#include <resolv.h>
#include <string.h>

namespace vela {

constexpr int kUdpAnswer = 512;

int send_one(const unsigned char *msg, int msglen, unsigned char *answer, int anslen)
{
    unsigned char local[kUdpAnswer];
    unsigned char *buf = anslen < kUdpAnswer ? local : answer;
    int size = anslen < kUdpAnswer ? kUdpAnswer : anslen;
    int len = 0;
    if (send_queries(1, &msg, &msglen, &buf, &len, size) < 0 || !len)
        return -1;
    if (buf == local)
        memcpy(answer, local, (size_t)(len < anslen ? len : anslen));
    return len;
}

} // namespace vela

VELA_EXPORT int res_send(const unsigned char *msg, int msglen, unsigned char *answer, int anslen)
{
    return vela::send_one(msg, msglen, answer, anslen);
}

VELA_EXPORT int res_nsend(res_state, const unsigned char *msg, int msglen, unsigned char *answer, int anslen)
{
    return vela::send_one(msg, msglen, answer, anslen);
}
