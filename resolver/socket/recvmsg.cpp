// recvmsg, a cancellation point; and the time-stamp rewriting that it and
// recvmmsg share.
#include "resolver/socket/messages.h"

namespace vela {

// Walks the control data twice: first to find the last message, then to append a wide copy for
// each old time stamp. The old messages stay in place, so a reader of either form finds its own.
void convert_timestamps(struct msghdr *m, size_t capacity)
{
    if (!m->msg_control || m->msg_controllen < sizeof(struct cmsghdr))
        return;
    unsigned char *base = (unsigned char *)m->msg_control;
    struct cmsghdr *last = nullptr;
    for (struct cmsghdr *c = CMSG_FIRSTHDR(m); c; c = CMSG_NXTHDR(m, c))
        last = c;
    if (!last)
        return;
    size_t used = (size_t)((unsigned char *)last - base) + CMSG_ALIGN(last->cmsg_len);
    // The scan ends where the kernel's messages ended, although used grows, so appended messages
    // are not scanned themselves.
    size_t end_of_old = used;
    for (size_t at = 0; at < end_of_old;) {
        struct cmsghdr *c = (struct cmsghdr *)(base + at);
        // A length below the header's size, such as 0, would keep the scan from advancing.
        if (c->cmsg_len < sizeof *c)
            break;
        at += CMSG_ALIGN(c->cmsg_len);
        if (c->cmsg_level != SOL_SOCKET || c->cmsg_len < CMSG_LEN(2 * sizeof(int)))
            continue;
        int type;
        if (c->cmsg_type == kSoTimestampOld)
            type = SO_TIMESTAMP_NEW;
        else if (c->cmsg_type == kSoTimestampnsOld)
            type = SO_TIMESTAMPNS_NEW;
        else
            continue;
        int old[2];
        __builtin_memcpy(old, CMSG_DATA(c), sizeof old);
        long long wide[2] = {old[0], old[1]};
        // The whole message must fit; msg_controllen still covers those appended before.
        if (used + CMSG_SPACE(sizeof wide) > capacity) {
            m->msg_flags |= MSG_CTRUNC;
            break;
        }
        struct cmsghdr *n = (struct cmsghdr *)(base + used);
        n->cmsg_len = CMSG_LEN(sizeof wide);
        n->cmsg_level = SOL_SOCKET;
        n->cmsg_type = type;
        __builtin_memcpy(CMSG_DATA(n), wide, sizeof wide);
        used += CMSG_SPACE(sizeof wide);
    }
    m->msg_controllen = (socklen_t)used;
}

} // namespace vela

VELA_EXPORT ssize_t recvmsg(int fd, struct msghdr *m, int flags)
{
    using namespace vela;
    // Read before the call, because the kernel overwrites msg_controllen with the length it used.
    size_t capacity = m->msg_controllen;
    long r = socket_call_cp(__NR_recvmsg, kSysRecvmsg, fd, m, flags);
    if (r >= 0)
        convert_timestamps(m, capacity);
    return finish_syscall(r);
}
