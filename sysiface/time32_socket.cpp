// recvmmsg for programs with 32-bit time: the timeout is widened and
// passed down.
#include "sysiface/time32.h"
#include <sys/socket.h>

using namespace vela;

VELA_EXPORT int recvmmsg(int fd, struct mmsghdr *v, unsigned n, int flags, Timespec32 *timeout)
{
    Widened<Timespec32> t(timeout);
    return __recvmmsg_time64(fd, v, n, flags, t.get());
}
