// Route-netlink dumps: a request of a header and a one-byte family for
// RTM_GETLINK (sequence 1) and then RTM_GETADDR (sequence 2), each read
// back until NLMSG_DONE.
#include "resolver/interfaces/netlink.h"
#include "resolver/socket/socket_call.h"

namespace vela {
namespace {

// Sends a dump request on a netlink socket and feeds the replies to the visitor one message at a
// time. netlink_enumerate uses one socket for both dumps and starts the second only when the first
// has returned 0, that is, after its done message was read. The visitor sees messages in the
// receive buffer itself, so it must copy what it wants to keep.
constexpr size_t kReceiveBuffer = 8192;

int dump(int fd, uint16_t type, uint32_t seq, NetlinkVisitor visit, void *ctx)
{
    struct {
        NetlinkHeader h;
        uint8_t family;
    } req = {};
    // Counts the header and the family byte, but not the padding the compiler may add after it.
    req.h.len = sizeof req.h + 1;
    req.h.type = type;
    req.h.flags = kNlmFRequest | kNlmFDump;
    req.h.seq = seq;
    req.family = AF_UNSPEC;
    if (socket_call(__NR_sendto, kSysSendto, fd, &req, req.h.len, 0, nullptr, 0) < 0)
        return -1;
    alignas(NetlinkHeader) unsigned char buf[kReceiveBuffer];
    for (;;) {
        // Doesn't wait: an empty queue before the done message is an error, not a block.
        long n = socket_call(__NR_recvfrom, kSysRecvfrom, fd, buf, sizeof buf, MSG_DONTWAIT, nullptr, nullptr);
        if (n < 0)
            return -1;
        if ((size_t)n < sizeof(NetlinkHeader))
            continue;
        for (size_t at = 0; at + sizeof(NetlinkHeader) <= (size_t)n;) {
            const NetlinkHeader *h = (const NetlinkHeader *)(buf + at);
            // Also protects the loop from a zero length, with which `at` would never advance.
            if (h->len < sizeof *h || h->len > (size_t)n - at)
                break;
            if (h->type == kNlmsgDone)
                return 0;
            if (h->type == kNlmsgError)
                return -1;
            if (int r = visit(ctx, h))
                return r;
            at += (h->len + kNetlinkAlign - 1) & ~(kNetlinkAlign - 1);
        }
    }
}

} // namespace

int netlink_enumerate(NetlinkVisitor visit, void *ctx)
{
    long fd = open_socket(AF_NETLINK, SOCK_RAW | SOCK_CLOEXEC, kNetlinkRoute);
    if (fd < 0)
        return -1;
    int r = dump((int)fd, kRtmGetLink, 1, visit, ctx);
    if (!r)
        r = dump((int)fd, kRtmGetAddr, 2, visit, ctx);
    sys(__NR_close, fd);
    return r;
}

} // namespace vela
