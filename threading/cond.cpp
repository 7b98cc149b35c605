// Condition variables.
//
// A process-private condition variable keeps its waiters in a list of
// nodes on the waiters' own stacks, newest at the head.  A signal marks the
// oldest waiters signalled and detaches them as a group; the oldest is
// released at once, and each, once it holds the mutex again, passes the
// turn to the next-newer by requeueing it onto the mutex: a broadcast
// never wakes a herd that fights for the mutex.
//
// A process-shared one cannot follow pointers into another process, so it
// uses a sequence word that every signal bumps.
#include "threading/sync.h"
#include "runtime/kernel/time.h"
#include "runtime/syscall.h"
#include <errno.h>

namespace vela {

enum WaiterState : int { kWaiting = 0, kSignalled = 1, kLeaving = 2 };
constexpr int kBarrierHeld = 2;
// The shared waiter count's bit that says destroy waits for the last one.
constexpr int kCondDestroying = (int)0x80000000;

struct CondWaiter {
    CondWaiter *volatile prev;   // next-newer
    CondWaiter *volatile next;   // next-older
    volatile int state;
    volatile int barrier;
    volatile int *volatile notify;
};

void small_lock(volatile int *l)
{
    if (!a_cas(l, 0, 1))
        return;
    a_cas(l, 1, 2);
    do
        wait_while(l, nullptr, 2, true);
    while (a_cas(l, 0, 2));
}

void small_unlock(volatile int *l)
{
    if (a_swap(l, 0) == 2)
        futex_wake(l, 1, true);
}

// Lets the waiter sleeping on `l` proceed, moving it onto the mutex's lock
// word where it can (it wakes when the mutex is next unlocked).
static void release_to_mutex(volatile int *l, Mutex *m)
{
    a_store(l, 0);
    if (m->type & (kMutexShared | kMutexPi)) {
        futex_wake(l, 1, true);
        return;
    }
    if (sys(__NR_futex, l, kFutexRequeue | kFutexPrivate, 0, 1, &m->lock) == -ENOSYS)
        sys(__NR_futex, l, kFutexRequeue, 0, 1, &m->lock);
}

int cond_timedwait(Cond *c, Mutex *m, int clock, const Time64 *at)
{
    Thread *td = self();
    if ((m->type & kMutexTracked) && (m->lock & ~kFutexWaiters) != td->tid)
        return EPERM;
    if (at && (unsigned)at->nsec >= (unsigned)kNanosPerSecond)
        return EINVAL;
    test_cancel();

    bool shared = c->shared;
    CondWaiter node;
    volatile int *word;
    int expect;
    if (shared) {
        word = &c->seq;
        expect = c->seq;
        a_inc(&c->waiters);
    } else {
        word = &node.barrier;
        expect = kBarrierHeld;
        node.barrier = kBarrierHeld;
        node.state = kWaiting;
        node.notify = nullptr;
        node.prev = nullptr;
        small_lock(&c->list_lock);
        node.next = c->head;
        c->head = &node;
        if (!c->tail)
            c->tail = &node;
        else
            node.next->prev = &node;
        small_unlock(&c->list_lock);
    }

    mutex_unlock(m);

    // Masked: a cancellation makes the wait return ECANCELED instead of
    // ending the thread, so that the mutex is held again first.
    uint8_t cancel_state = td->cancel_disable;
    if (cancel_state != kCancelDisabled)
        td->cancel_disable = kCancelMasked;

    int e;
    do
        e = timed_wait_cp(word, expect, clock, at, !shared);
    while (*word == expect && (!e || e == EINTR));
    if (e == EINTR)
        e = 0;

    int r;
    if (shared) {
        if (e == ECANCELED && c->seq != expect)
            e = 0;
        if (a_fetch_add(&c->waiters, -1) == kCondDestroying + 1)
            futex_wake(&c->waiters, 1, false);
        if ((r = mutex_lock(m)))
            e = r;
        goto done;
    }

    if (a_cas(&node.state, kWaiting, kLeaving) == kWaiting) {
        // Timed out, cancelled or woken spuriously before any signal
        // chose this node: take it out of whichever list holds it.
        small_lock(&c->list_lock);
        if (c->head == &node)
            c->head = node.next;
        else if (node.prev)
            node.prev->next = node.next;
        if (c->tail == &node)
            c->tail = node.prev;
        else if (node.next)
            node.next->prev = node.prev;
        small_unlock(&c->list_lock);
        if (node.notify && a_fetch_add(node.notify, -1) == 1)
            futex_wake(node.notify, 1, true);
        if ((r = mutex_lock(m)))
            e = r;
        goto done;
    }

    // Signalled: wait for our turn, which the signaller or the previous
    // waiter of the group gives by releasing the barrier.
    small_lock(&node.barrier);
    if ((r = mutex_lock(m)))
        e = r;
    // The requeued waiters sleep on the mutex: its waiter count keeps
    // every unlock waking one of them until the newest has the turn.
    if (!node.next && !(m->type & kMutexPi))
        a_inc(&m->waiters);
    if (node.prev) {
        int v = m->lock;
        if (v > 0)
            a_cas(&m->lock, v, v | kFutexWaiters);
        release_to_mutex(&node.prev->barrier, m);
    } else if (!(m->type & kMutexPi)) {
        a_dec(&m->waiters);
    }
    // A signal was consumed: the cancellation stays pending.
    if (e == ECANCELED)
        e = 0;

done:
    td->cancel_disable = cancel_state;
    if (e == ECANCELED) {
        test_cancel();
        td->cancel_disable = kCancelDisabled;
    }
    return e;
}

int cond_signal(Cond *c, int n)
{
    if (c->shared) {
        if (!c->waiters)
            return 0;
        a_inc(&c->seq);
        futex_wake(&c->seq, n, false);
        return 0;
    }
    if (!c->head)
        return 0;
    volatile int leaving = 0;
    CondWaiter *p, *first = nullptr;
    small_lock(&c->list_lock);
    for (p = c->tail; n && p; p = p->prev) {
        if (a_cas(&p->state, kWaiting, kSignalled) != kWaiting) {
            // Leaving on its own: it must unlink itself before the group
            // (whose links it changes) runs.
            leaving = leaving + 1;
            p->notify = &leaving;
        } else {
            n--;
            if (!first)
                first = p;
        }
    }
    // The signalled group leaves the list; p, the oldest one not visited,
    // becomes the tail.
    if (p) {
        if (p->next)
            p->next->prev = nullptr;
        p->next = nullptr;
    } else {
        c->head = nullptr;
    }
    c->tail = p;
    small_unlock(&c->list_lock);

    int seen;
    while ((seen = leaving))
        futex_wait(&leaving, seen, true);
    if (first)
        small_unlock(&first->barrier);
    return 0;
}

} // namespace vela

using namespace vela;

VELA_EXPORT int pthread_cond_init(pthread_cond_t *__restrict c, const pthread_condattr_t *__restrict a)
{
    Cond *cv = as_cond(c);
    *cv = Cond{};
    if (a) {
        cv->clock = (int)(a->__attr & ~kCondAttrShared);
        if (a->__attr & kCondAttrShared)
            cv->shared = -1;
    }
    return 0;
}

VELA_EXPORT int pthread_cond_destroy(pthread_cond_t *c)
{
    Cond *cv = as_cond(c);
    if (cv->shared && cv->waiters) {
        a_fetch_or(&cv->waiters, kCondDestroying);
        a_inc(&cv->seq);
        futex_wake(&cv->seq, -1, false);
        int w;
        while ((w = cv->waiters) & ~kCondDestroying)
            futex_wait(&cv->waiters, w, false);
    }
    return 0;
}

VELA_EXPORT int pthread_cond_wait(pthread_cond_t *__restrict c, pthread_mutex_t *__restrict m)
{
    return cond_timedwait(as_cond(c), as_mutex(m), as_cond(c)->clock, nullptr);
}

VELA_EXPORT int __pthread_cond_timedwait_time64(pthread_cond_t *__restrict c, pthread_mutex_t *__restrict m,
                                                const struct timespec *__restrict at)
{
    return cond_timedwait(as_cond(c), as_mutex(m), as_cond(c)->clock, as_time(at));
}

VELA_EXPORT int pthread_cond_clockwait(pthread_cond_t *__restrict c, pthread_mutex_t *__restrict m,
                                       clockid_t clock, const struct timespec *__restrict at)
{
    if (clock != CLOCK_REALTIME && clock != CLOCK_MONOTONIC)
        return EINVAL;
    return cond_timedwait(as_cond(c), as_mutex(m), clock, as_time(at));
}

VELA_EXPORT int pthread_cond_signal(pthread_cond_t *c)
{
    return cond_signal(as_cond(c), 1);
}

VELA_EXPORT int pthread_cond_broadcast(pthread_cond_t *c)
{
    return cond_signal(as_cond(c), -1);
}

// The C11 interface: the same object, always process-private.
VELA_EXPORT int cnd_init(cnd_t *c)
{
    *as_cond(c) = Cond{};
    return thrd_success;
}

VELA_EXPORT void cnd_destroy(cnd_t *) {}

VELA_EXPORT int cnd_signal(cnd_t *c)
{
    cond_signal(as_cond(c), 1);
    return thrd_success;
}

VELA_EXPORT int cnd_broadcast(cnd_t *c)
{
    cond_signal(as_cond(c), -1);
    return thrd_success;
}

static int c11_wait_result(int e)
{
    return e == 0 ? thrd_success : e == ETIMEDOUT ? thrd_timedout : thrd_error;
}

VELA_EXPORT int cnd_wait(cnd_t *c, mtx_t *m)
{
    return c11_wait_result(cond_timedwait(as_cond(c), as_mutex(m), as_cond(c)->clock, nullptr));
}

VELA_EXPORT int __cnd_timedwait_time64(cnd_t *__restrict c, mtx_t *__restrict m,
                                       const struct timespec *__restrict at)
{
    return c11_wait_result(cond_timedwait(as_cond(c), as_mutex(m), as_cond(c)->clock, as_time(at)));
}
