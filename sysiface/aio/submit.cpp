// Submitting a request, the worker that carries it out, and its completion.
#include "sysiface/aio/aio.h"
#include "runtime/kernel/files.h"
#include "runtime/kernel/signal.h"
#include "runtime/syscall.h"
#include <errno.h>
#include <signal.h>

namespace vela {

namespace {

// On the submitter's stack until the worker has read it.
struct Submission {
    struct aiocb *cb;
    AioQueue *queue;
    int op;
    volatile int taken;
};

void unlink_op(AioOp *o)
{
    AioQueue *q = o->queue;
    if (o->newer)
        o->newer->older = o->older;
    else
        q->newest = o->older;
    if (o->older)
        o->older->newer = o->newer;
}

// The cancellation cleanup of a worker, and its normal end: the record
// was filled for a cancelled request (result -1, error ECANCELED).
void complete(void *arg)
{
    AioOp *o = (AioOp *)arg;
    if (!o->published)
        publish(o);
    queue_lock(o->queue);
    finish(o);
}

// Whether an older operation of the queue is a write this one must follow.
bool behind_a_write(const AioOp *o)
{
    for (const AioOp *p = o->older; p; p = p->older)
        if (p->op == kOpWrite)
            return true;
    return false;
}

long perform(const AioOp &o)
{
    struct aiocb *cb = o.cb;
    int fd = cb->aio_fildes;
    void *buf = (void *)cb->aio_buf;
    size_t n = cb->aio_nbytes;
    long long off = cb->aio_offset;
    const AioQueue *q = o.queue;
    switch (o.op) {
    case kOpRead:
        if (q->seekable)
            return sys_cp(__NR_pread64, fd, buf, n, 0, hi_word(off), lo_word(off));
        return sys_cp(__NR_read, fd, buf, n);
    case kOpWrite:
        if (!q->append)
            return sys_cp(__NR_pwrite64, fd, buf, n, 0, hi_word(off), lo_word(off));
        return sys_cp(__NR_write, fd, buf, n);
    case kOpDataSync:
        return sys_cp(__NR_fdatasync, fd);
    default:
        return sys_cp(__NR_fsync, fd);
    }
}

// Runs with every signal blocked but the cancellation signal.
void *worker(void *arg)
{
    Submission *s = (Submission *)arg;
    AioOp o = {};
    o.worker = (pthread_t)self();
    o.cb = s->cb;
    o.queue = s->queue;
    o.op = s->op;
    o.running = kRunning;
    o.error = ECANCELED;
    o.result = -1;
    AioQueue *q = o.queue;
    queue_lock(q);
    a_store(&s->taken, 1);
    futex_wake(&s->taken, 1, true);

    o.older = q->newest;
    if (q->newest)
        q->newest->newer = &o;
    q->newest = &o;
    if (!q->initialised) {
        long long pos;
        q->seekable = sys(__NR__llseek, q->fd, 0, 0, &pos, SEEK_CUR) >= 0;
        long fl = sys(__NR_fcntl64, q->fd, F_GETFL);
        q->append = !q->seekable || (fl >= 0 && (fl & O_APPEND));
        q->initialised = 1;
    }

    // Appending writes and syncs follow every earlier write of the
    // descriptor.  The wait is no cancellation point: aio_cancel, which
    // holds the queue mutex the wait would need again, publishes a
    // waiting request itself, and the worker only finishes it.
    if (o.op != kOpRead && (o.op != kOpWrite || q->append)) {
        CancelOff off;
        o.waiting = true;
        while (!o.published && behind_a_write(&o))
            cond_timedwait(as_cond(&q->cond), as_mutex(&q->mutex), CLOCK_REALTIME, nullptr);
        o.waiting = false;
        if (o.published) {
            finish(&o);
            return nullptr;
        }
    }
    struct __ptcb cleanup;
    cleanup_push(&cleanup, complete, &o);
    queue_unlock(q);
    long r = perform(o);
    o.result = is_error(r) ? -1 : r;
    o.error = is_error(r) ? (int)-r : 0;
    cleanup_pop(&cleanup, true);
    return nullptr;
}

} // namespace

void publish(AioOp *o)
{
    struct aiocb *cb = o->cb;
    o->sev = cb->aio_sigevent;
    o->published = true;
    // The error word before the running word: a canceller waits for the
    // latter and then reports the request cancelled, which its error
    // word must already say.
    *result_word(cb) = o->result;
    if (a_swap(error_word(cb), o->error) != EINPROGRESS)
        futex_wake(error_word(cb), -1, true);
    if (a_swap(&o->running, kFinished) == kAwaited)
        futex_wake(&o->running, -1, true);
    if (a_swap(&aio_suspend_word, 0))
        futex_wake(&aio_suspend_word, -1, true);
}

// Called with the queue mutex held; releases it.
void finish(AioOp *o)
{
    AioQueue *q = o->queue;
    unlink_op(o);
    cond_signal(as_cond(&q->cond), -1);
    release_queue(q);
    if (o->sev.sigev_notify == SIGEV_THREAD)
        self()->cancel_requested = 0;
    notify(o->sev);
}

ThreadAttr notify_thread_attr(const struct sigevent *sev, size_t stack)
{
    ThreadAttr a = {};
    if (sev && sev->sigev_notify == SIGEV_THREAD) {
        if (sev->sigev_notify_attributes) {
            a = *attr_words(sev->sigev_notify_attributes);
        } else {
            rw_read_lock(&thread_creation_lock);
            a.stack_size = stack_size_default();
            a.guard_size = default_guard_size;
            rw_read_unlock(&thread_creation_lock);
        }
    } else {
        a.stack_size = stack;
    }
    a.detached = PTHREAD_CREATE_DETACHED;
    return a;
}

void notify(const struct sigevent &sev)
{
    // Signal 0 is the null signal, which delivers nothing: a control
    // block zeroed by the program (SIGEV_SIGNAL is 0) asks for no system
    // calls.
    if (sev.sigev_notify == SIGEV_SIGNAL && sev.sigev_signo) {
        siginfo_t si;
        __builtin_memset(&si, 0, sizeof si);
        si.si_signo = sev.sigev_signo;
        si.si_code = SI_ASYNCIO;
        si.si_pid = (pid_t)sys(__NR_getpid);
        si.si_uid = (uid_t)sys(__NR_getuid);
        si.si_value = sev.sigev_value;
        sys(__NR_rt_sigqueueinfo, si.si_pid, sev.sigev_signo, &si);
    } else if (sev.sigev_notify == SIGEV_THREAD) {
        sev.sigev_notify_function(sev.sigev_value);
    }
}

int aio_submit(struct aiocb *cb, int op)
{
    int err;
    AioQueue *q = get_queue(cb->aio_fildes, true, &err);
    if (!q) {
        if (err != EBADF)
            err = EAGAIN;
        *result_word(cb) = -1;
        *error_word(cb) = err;
        return (int)set_errno(err);
    }
    q->refs++;
    queue_unlock(q);

    ThreadAttr a = notify_thread_attr(&cb->aio_sigevent, aio_worker_stack);
    Submission s = {cb, q, op, 0};
    KernelSigset old;
    block_signals(kAllSignals, &old);
    a_store(error_word(cb), EINPROGRESS);
    pthread_t t;
    int r = create_thread(&t, (const pthread_attr_t *)&a, (void *)worker, &s);
    if (r) {
        queue_lock(q);
        release_queue(q);
        *error_word(cb) = EAGAIN;
        *result_word(cb) = -1;
        restore_signals(&old);
        return (int)set_errno(EAGAIN);
    }
    restore_signals(&old);
    // The record lives on this stack: wait until the worker has read it.
    while (!s.taken)
        futex_wait(&s.taken, 0, true);
    return 0;
}

} // namespace vela

using namespace vela;

VELA_EXPORT int aio_read(struct aiocb *cb) { return aio_submit(cb, kOpRead); }

VELA_EXPORT int aio_write(struct aiocb *cb) { return aio_submit(cb, kOpWrite); }

VELA_EXPORT int aio_fsync(int op, struct aiocb *cb)
{
    if (op != O_SYNC && op != O_DSYNC)
        return (int)set_errno(EINVAL);
    return aio_submit(cb, op);
}
