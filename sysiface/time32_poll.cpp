// Waiting on descriptors for programs with 32-bit time.  The timeouts are
// widened and passed down; select, as on Linux generally, stores what is
// left of its timeout back, here narrowed again.
#include "sysiface/time32.h"
#include <poll.h>
#include <sys/select.h>

using namespace vela;

VELA_EXPORT int select(int n, fd_set *__restrict r, fd_set *__restrict w, fd_set *__restrict e,
                       Timeval32 *__restrict tv)
{
    Widened<Timeval32> t(tv);
    int res = __select_time64(n, r, w, e, t.get());
    if (tv)
        *tv = narrow(*t.get());
    return res;
}

VELA_EXPORT int pselect(int n, fd_set *__restrict r, fd_set *__restrict w, fd_set *__restrict e,
                        const Timespec32 *__restrict ts, const sigset_t *__restrict mask)
{
    Widened<Timespec32> t(ts);
    return __pselect_time64(n, r, w, e, t.get(), mask);
}

VELA_EXPORT int ppoll(struct pollfd *fds, nfds_t n, const Timespec32 *ts, const sigset_t *mask)
{
    Widened<Timespec32> t(ts);
    return __ppoll_time64(fds, n, t.get(), mask);
}
