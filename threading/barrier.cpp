// Barriers.
//
// A private barrier's round lives on the stack of the first thread to
// arrive (the round's owner, which returns PTHREAD_BARRIER_SERIAL_THREAD):
// the barrier object only points at it, so the next round can start while
// the last threads of this one are still leaving.  The owner waits until
// all of them have left before its stack frame goes.
//
// A process-shared barrier cannot point into a stack; its lock word holds
// the number of threads still inside the round, and a new round waits for
// them to leave.
#include "threading/sync.h"
#include <errno.h>

namespace vela {

struct BarrierInstance {
    volatile int count;
    volatile int last;
    volatile int waiters;
    volatile int finished;
};

constexpr int kBarrierShared = (int)0x80000000;
constexpr int kBarrierLimitMask = 0x7fffffff;
constexpr int kOwnerSpins = 200;

static void release_barrier_lock(Barrier *b)
{
    a_store(&b->lock, 0);
    if (b->waiters)
        futex_wake(&b->lock, 1, true);
}

static int shared_barrier_wait(Barrier *b)
{
    int n = (b->limit & kBarrierLimitMask) + 1;
    if (n == 1)
        return PTHREAD_BARRIER_SERIAL_THREAD;
    int v, w, r = 0;
    while ((v = a_cas(&b->lock, 0, n)))
        wait_while(&b->lock, &b->waiters, v, false);
    if (a_fetch_add(&b->count, 1) + 1 == n) {
        a_store(&b->count, 0);
        r = PTHREAD_BARRIER_SERIAL_THREAD;
        if (b->waiters2)
            futex_wake(&b->count, -1, false);
    } else {
        a_store(&b->lock, 0);
        if (b->waiters)
            futex_wake(&b->lock, 1, false);
        while ((v = b->count) > 0)
            wait_while(&b->count, &b->waiters2, v, false);
    }
    // The object may be destroyed or unmapped once the last of us leaves.
    // All n threads count down from 0: the one that reaches -n (the last
    // to get here) lets the others go.  Stopping one short would strand
    // the thread that decrements after the reset.
    mapping_hold();
    if (a_fetch_add(&b->count, -1) == 1 - n) {
        a_store(&b->count, 0);
        if (b->waiters2)
            futex_wake(&b->count, -1, false);
    } else {
        while ((v = b->count))
            wait_while(&b->count, &b->waiters2, v, false);
    }
    // Leave the round: the last one out frees the lock, or tells destroy.
    do {
        v = b->lock;
        w = b->waiters;
    } while (a_cas(&b->lock, v, v == kBarrierShared + 1 ? 0 : v - 1) != v);
    if (v == kBarrierShared + 1 || (v == 1 && w))
        futex_wake(&b->lock, 1, false);
    mapping_release();
    return r;
}

} // namespace vela

using namespace vela;

VELA_EXPORT int pthread_barrier_init(pthread_barrier_t *__restrict bar, const pthread_barrierattr_t *__restrict a,
                                     unsigned count)
{
    if (count - 1 >= (unsigned)kBarrierLimitMask)
        return EINVAL;
    Barrier *b = reinterpret_cast<Barrier *>(bar);
    *b = Barrier{};
    b->limit = (int)((count - 1) | (a ? a->__attr : 0));
    return 0;
}

VELA_EXPORT int pthread_barrier_destroy(pthread_barrier_t *bar)
{
    Barrier *b = reinterpret_cast<Barrier *>(bar);
    if (b->limit < 0) {
        if (b->lock) {
            a_fetch_or(&b->lock, kBarrierShared);
            int v;
            while ((v = b->lock) & kBarrierLimitMask)
                futex_wait(&b->lock, v, false);
        }
        mapping_wait_clear();
    }
    return 0;
}

VELA_EXPORT int pthread_barrier_wait(pthread_barrier_t *bar)
{
    Barrier *b = reinterpret_cast<Barrier *>(bar);
    int limit = b->limit;
    if (limit < 0)
        return shared_barrier_wait(b);
    if (!limit)
        return PTHREAD_BARRIER_SERIAL_THREAD;

    while (a_swap(&b->lock, 1))
        wait_while(&b->lock, &b->waiters, 1, true);
    BarrierInstance *inst = b->instance;
    if (!inst) {
        BarrierInstance round = {};
        b->instance = &round;
        release_barrier_lock(b);
        for (int spins = kOwnerSpins; spins-- && !round.finished;)
            a_barrier();
        a_inc(&round.finished);
        while (round.finished == 1)
            futex_wait(&round.finished, 1, true);
        return PTHREAD_BARRIER_SERIAL_THREAD;
    }
    inst->count = inst->count + 1;
    if (inst->count == limit) {
        b->instance = nullptr;
        release_barrier_lock(b);
        a_store(&inst->last, 1);
        if (inst->waiters)
            futex_wake(&inst->last, -1, true);
    } else {
        release_barrier_lock(b);
        wait_while(&inst->last, &inst->waiters, 0, true);
    }
    if (a_fetch_add(&inst->count, -1) == 1 && a_fetch_add(&inst->finished, 1))
        futex_wake(&inst->finished, 1, true);
    return 0;
}

VELA_EXPORT int pthread_barrierattr_init(pthread_barrierattr_t *a)
{
    a->__attr = 0;
    return 0;
}

VELA_EXPORT int pthread_barrierattr_destroy(pthread_barrierattr_t *) { return 0; }

VELA_EXPORT int pthread_barrierattr_setpshared(pthread_barrierattr_t *a, int p)
{
    if ((unsigned)p > PTHREAD_PROCESS_SHARED)
        return EINVAL;
    a->__attr = p ? (unsigned)kBarrierShared : 0;
    return 0;
}

VELA_EXPORT int pthread_barrierattr_getpshared(const pthread_barrierattr_t *__restrict a, int *__restrict p)
{
    *p = !!a->__attr;
    return 0;
}
