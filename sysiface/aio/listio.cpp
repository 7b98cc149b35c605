// Submitting a list of requests, and waiting for all of them or being
// notified when all are done.
#include "sysiface/aio/aio.h"
#include "runtime/kernel/signal.h"
#include "runtime/syscall.h"
#include <errno.h>
#include <signal.h>
#include <stdlib.h>

namespace vela {

namespace {

// The list as submitted, in memory from the public malloc: the waiting
// thread may outlive the caller's frame, and so may the notification,
// which is copied (a caller's sigevent is often a local variable).
struct ListState {
    struct sigevent sev;
    int n;
    struct aiocb *cbs[];
};

// Waits until no listed request is in progress; the entries found done
// are cleared.  0, EIO when some request failed, or aio_suspend's error.
int wait_list(ListState *s)
{
    bool failed = false;
    for (;;) {
        int i = 0;
        for (; i < s->n; i++) {
            struct aiocb *cb = s->cbs[i];
            if (!cb)
                continue;
            a_barrier();
            int e = *error_word(cb) & ~(int)kWaitedBit;
            if (e == EINPROGRESS)
                break;
            if (e)
                failed = true;
            s->cbs[i] = nullptr;
        }
        if (i == s->n)
            return failed ? EIO : 0;
        int e = aio_suspend_requests(s->cbs, s->n, nullptr);
        if (e)
            return e;
    }
}

void *notify_when_done(void *arg)
{
    ListState *s = (ListState *)arg;
    wait_list(s);
    struct sigevent sev = s->sev;
    free(s);
    notify(sev);
    return nullptr;
}

} // namespace

} // namespace vela

using namespace vela;

VELA_EXPORT int lio_listio(int mode, struct aiocb *const list[], int n, struct sigevent *__restrict sev)
{
    if (n < 0)
        return (int)set_errno(EINVAL);
    ListState *s = nullptr;
    if (mode == LIO_WAIT || (sev && sev->sigev_notify != SIGEV_NONE)) {
        s = (ListState *)malloc(sizeof(ListState) + (size_t)n * sizeof(struct aiocb *));
        if (!s)
            return (int)set_errno(EAGAIN);
        if (sev)
            s->sev = *sev;
        else
            s->sev.sigev_notify = SIGEV_NONE;
        s->n = n;
        for (int i = 0; i < n; i++)
            s->cbs[i] = list[i];
    }
    for (int i = 0; i < n; i++) {
        struct aiocb *cb = list[i];
        if (!cb)
            continue;
        int op = cb->aio_lio_opcode == LIO_READ ? kOpRead : cb->aio_lio_opcode == LIO_WRITE ? kOpWrite : -1;
        if (op >= 0 && aio_submit(cb, op)) {
            // The requests already submitted go on.
            free(s);
            return (int)set_errno(EAGAIN);
        }
    }
    if (mode == LIO_WAIT) {
        // The wait is a cancellation point: a cancelled caller frees the
        // list on its way out.
        struct __ptcb cleanup;
        cleanup_push(&cleanup, free, s);
        int e = wait_list(s);
        cleanup_pop(&cleanup, true);
        return e ? (int)set_errno(e) : 0;
    }
    if (!s)
        return 0;
    ThreadAttr a = notify_thread_attr(sev, libc.page_size);
    KernelSigset old;
    block_signals(kAllSignals, &old);
    pthread_t t;
    int r = create_thread(&t, (const pthread_attr_t *)&a, (void *)notify_when_done, s);
    restore_signals(&old);
    if (r) {
        free(s);
        return (int)set_errno(EAGAIN);
    }
    return 0;
}
