// Cancelling the requests of a descriptor.
//
// The canceller holds the queue mutex throughout, so no operation record
// can leave the list (a finished worker first needs that mutex to unlink
// itself) while the walk reads it.  A running request is cancelled with
// its worker thread: the running word goes from 1 to -1, the worker's
// cancellation cleanup publishes ECANCELED and sets the word to 0, and the
// canceller waits for that.  A request still waiting in the queue for
// earlier writes is published here, since its worker cannot leave that
// wait while the mutex is held; the worker finishes it afterwards.
#include "sysiface/aio/aio.h"
#include "runtime/kernel/files.h"
#include "runtime/kernel/signal.h"
#include "runtime/syscall.h"
#include <errno.h>

namespace vela {

int aio_cancel_requests(int fd, struct aiocb *cb, bool closing)
{
    KernelSigset old;
    block_signals(kAllSignals, &old);
    int err;
    AioQueue *q = get_queue(fd, false, &err);
    if (!q) {
        restore_signals(&old);
        return err == EBADF ? -EBADF : AIO_ALLDONE;
    }
    int result = AIO_ALLDONE;
    for (AioOp *p = q->newest; p; p = p->older) {
        if (cb && p->cb != cb)
            continue;
        if (p->waiting) {
            if (!p->published) {
                publish(p);  // result -1, error ECANCELED: as the record was filled
                cond_signal(as_cond(&q->cond), -1);
                result = AIO_CANCELED;
            }
            continue;
        }
        if (a_cas(&p->running, kRunning, kAwaited) == kFinished)
            continue;
        pthread_cancel(p->worker);
        wait_while(&p->running, nullptr, kAwaited, true);
        if (p->error == ECANCELED)
            result = AIO_CANCELED;
    }
    if (closing)
        q->initialised = 0;
    queue_unlock(q);
    restore_signals(&old);
    return result;
}

} // namespace vela

using namespace vela;

// AIO_NOTCANCELED is never the answer: every request still running is
// cancelled, and aio_cancel returns once it has ended.
VELA_EXPORT int aio_cancel(int fd, struct aiocb *cb)
{
    if (cb && cb->aio_fildes != fd)
        return (int)set_errno(EINVAL);
    int r = aio_cancel_requests(fd, cb);
    // Without a queue the descriptor must still be checked: a closed one
    // is an error, not a descriptor with nothing to cancel.
    if (r == AIO_ALLDONE && sys(__NR_fcntl64, fd, F_GETFD) < 0)
        r = -EBADF;
    return r < 0 ? (int)finish_syscall(r) : r;
}
