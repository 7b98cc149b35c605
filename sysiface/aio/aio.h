// Asynchronous I/O, carried out in user space.
//
// Every request gets a detached worker thread of its own, which makes one
// ordinary blocking call (pread, pwrite, read, write, fsync, fdatasync)
// and publishes the result in the request's control block.  The requests
// of one descriptor meet in its queue: appending writes and syncs wait
// there for the earlier writes, and aio_cancel and close find the running
// requests of a descriptor there.  A queue exists while it has requests;
// a four-level map, indexed by the descriptor's bytes, finds it.
//
// Lock order: the map lock, then a queue's mutex.  The map lock is taken
// for writing only with every signal blocked, and workers run with every
// signal but the cancellation signal blocked, so that close from a signal
// handler cannot deadlock on these locks.
#pragma once

#include "runtime/base.h"
#include "threading/atomic.h"
#include "threading/sync.h"
#include "threading/thread.h"
#include <aio.h>
#include <errno.h>
#include <fcntl.h>

namespace vela __attribute__((visibility("hidden"))) {

// The words of the control block the library owns.
inline volatile int *error_word(const struct aiocb *cb) { return (volatile int *)&cb->__err; }
inline volatile ssize_t *result_word(struct aiocb *cb) { return (volatile ssize_t *)&cb->__ret; }
static_assert(offsetof(struct aiocb, aio_sigevent) == 20 && offsetof(struct aiocb, __err) == 96 &&
              offsetof(struct aiocb, __ret) == 100 && offsetof(struct aiocb, aio_offset) == 104);

// The error word while a single-request aio_suspend sleeps on it: the
// flag tells the completion to wake it.
constexpr unsigned kWaitedBit = 0x80000000u;
constexpr int kInProgressWaited = (int)(kWaitedBit | EINPROGRESS);

// Operation codes: read and write, and the two syncs by their open flag.
constexpr int kOpRead = 0;
constexpr int kOpWrite = 1;
constexpr int kOpDataSync = O_DSYNC;
constexpr int kOpSync = O_SYNC;

struct AioQueue;

// One request while its worker runs; on the worker's stack.  The queue's
// operations form a list from the newest through the older links.
struct AioOp {
    pthread_t worker;
    struct aiocb *cb;
    AioOp *older, *newer;
    AioQueue *queue;
    volatile int running;  // 1 running, -1 a canceller waits, 0 finished
    int error;
    int op;
    ssize_t result;
    // Set and cleared by the worker under the queue mutex: it waits on the
    // queue condition for earlier writes.
    bool waiting;
    // The outcome is in the control block (set by the worker, or by a
    // canceller for a waiting request); the block is not touched again.
    bool published;
    struct sigevent sev;  // the notification, copied before publishing
};
constexpr int kRunning = 1, kAwaited = -1, kFinished = 0;

// The queue of one descriptor.
struct AioQueue {
    int fd;
    int seekable;
    int append;
    int refs;          // requests submitted and not yet completed
    int initialised;   // seekable and append are known
    pthread_mutex_t mutex;
    pthread_cond_t cond;  // broadcast whenever an operation leaves
    AioOp *newest;
};
static_assert(sizeof(AioQueue) == 96);

inline void queue_lock(AioQueue *q) { mutex_lock(as_mutex(&q->mutex)); }
inline void queue_unlock(AioQueue *q) { mutex_unlock(as_mutex(&q->mutex)); }

// The queue of fd with its mutex held, created when `create` is set and
// none exists; null otherwise, with the reason in *err (EBADF for a bad
// descriptor, ENOENT for no queue, EAGAIN for no memory).
AioQueue *get_queue(int fd, bool create, int *err);
// Drops one reference, with the mutex held, and releases the mutex; the
// last reference frees the queue.
void release_queue(AioQueue *q);

// The number of queues in the map, changed atomically.
extern volatile int aio_queue_count;
// The worker stack size, computed once under the map lock.
extern size_t aio_worker_stack;
// Futex word for aio_suspend on several requests: a waiter's id.
extern volatile int aio_suspend_word;

// Completion, in two steps.  publish stores the result and the error in
// the control block (copying its notification first, since the program
// may reuse the block at once) and wakes whoever waits for it; finish,
// on the worker, takes the operation out of its queue and notifies.
void publish(AioOp *o);
void finish(AioOp *o);

// aio_read, aio_write, aio_fsync: 0, or -1 with errno.
int aio_submit(struct aiocb *cb, int op);
// Cancels the matching running requests: AIO_CANCELED, AIO_ALLDONE, or a
// negative error number.  `closing`: the descriptor is about to be
// closed, so what the queue knows of it (seekable, appending) is
// forgotten; a queue can outlive its requests by a moment, and a
// descriptor opened next with the same number must not inherit it.
int aio_cancel_requests(int fd, struct aiocb *cb, bool closing = false);
// 0, or an error number (EINVAL, EAGAIN for the time-out, EINTR,
// ECANCELED).  A cancellation point.
int aio_suspend_requests(const struct aiocb *const *list, int n, const Time64 *timeout);

// The attributes of a notification or worker thread: the caller's for
// SIGEV_THREAD when it gave some, else the defaults, or, for a thread
// that runs no code of the program, `stack` bytes of stack and no guard.
// Always detached.
ThreadAttr notify_thread_attr(const struct sigevent *sev, size_t stack);
// Sends the completion notification a sigevent asks for (a copy of it).
void notify(const struct sigevent &sev);

// The hooks of close and fork.
void aio_close(int fd);
void aio_atfork(int who);

} // namespace vela
