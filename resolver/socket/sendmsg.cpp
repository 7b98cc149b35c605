// sendmsg and sendmmsg: cancellation points.  sendmmsg has no socketcall
// form; on a kernel without it, it sends the first message with sendmsg.
#include "resolver/socket/socket_call.h"

VELA_EXPORT ssize_t sendmsg(int fd, const struct msghdr *m, int flags)
{
    return vela::finish_syscall(vela::socket_call_cp(__NR_sendmsg, vela::kSysSendmsg, fd, m, flags));
}

VELA_EXPORT int sendmmsg(int fd, struct mmsghdr *v, unsigned int n, int flags)
{
    using namespace vela;
    long r = sys_cp(__NR_sendmmsg, fd, v, n, flags);
    if (r == -ENOSYS) {
        if (!n)
            return 0;
        r = socket_call_cp(__NR_sendmsg, kSysSendmsg, fd, &v->msg_hdr, flags);
        if (r >= 0) {
            v->msg_len = (unsigned)r;
            r = 1;
        }
    }
    return (int)finish_syscall(r);
}
