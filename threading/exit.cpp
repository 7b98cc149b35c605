// pthread_exit: cleanup handlers, thread-specific destructors, the robust
// mutexes still held, and then either the end of the process (the last
// thread) or the end of this task.

#include "threading/thread.h"
#include "runtime/kernel/futex.h"
#include "streams/file.h"
#include <stdlib.h>

namespace vela {

// Weak: a static program that uses no stream or no allocator links in
// neither for its threads' sake.
void stdio_orphan_locks(Thread *t) __attribute__((weak));
// Takes the thread's dlerror message (loader/dlerror.cpp): freed later by
// another thread, since the allocator's lock cannot be taken while the
// thread-list lock is held (fork takes them the other way round).
void dlerror_thread_exit(Thread *t) __attribute__((weak));

namespace {

// The robust-list view of a mutex: the list links the mutexes' next-link
// words; the lock word, the waiter count and the type word sit at fixed
// distances before it (the mutex record is type, lock, waiters, prev,
// next, count).
constexpr int kLinkToType = -16, kLinkToLock = -12, kLinkToWaiters = -8;
constexpr int kMutexShared = 128;

inline volatile int *link_word(void *link, int delta) { return (volatile int *)((char *)link + delta); }
// The links are words of the mutex record, whatever type its code gives them.
typedef void *__attribute__((may_alias)) LinkWord;

// Every owner-tracked mutex this thread still holds becomes "owner died,
// no owner", and one of its waiters is woken to find out.
void release_robust_list(Thread *me)
{
    void *head = &me->robust_head;
    while (me->robust_head && me->robust_head != head) {
        void *link = me->robust_head;
        me->robust_pending = link;
        me->robust_head = *(LinkWord *)link;
        int old = a_swap(link_word(link, kLinkToLock), kFutexOwnerDied);
        me->robust_pending = nullptr;
        if (old < 0 || *link_word(link, kLinkToWaiters))
            futex_wake(link_word(link, kLinkToLock), 1,
                       !(*link_word(link, kLinkToType) & kMutexShared));
    }
}

} // namespace

[[noreturn]] void thread_exit(void *result)
{
    Thread *me = self();
    me->cancel_disable = kCancelDisabled;
    me->cancel_async = 0;
    me->result = result;
    // Each handler is unlinked before it runs, so one that exits again
    // does not run itself twice.
    while (struct __ptcb *c = (struct __ptcb *)me->cleanup_head) {
        me->cleanup_head = c->__next;
        c->__f(c->__x);
    }
    if (run_tsd_destructors)
        run_tsd_destructors();

    KernelSigset old;
    block_signals(kApplicationSignals, &old);
    int state = a_cas(&me->detach_state, kJoinable, kExiting);
    bool frees_itself = state == kDetached && me->map_base;
    if (frees_itself)
        mapping_wait_clear();
    lock(&me->kill_lock);
    thread_list_lock();
    if (me->next == me) {
        // The last thread: the process ends normally.
        thread_list_unlock();
        unlock(&me->kill_lock);
        me->detach_state = state;
        restore_signals(&old);
        exit(0);
    }
    // From here on calls addressed to this thread find it gone.
    me->tid = 0;
    unlock(&me->kill_lock);

    mapping_hold();
    release_robust_list(me);
    mapping_release();
    if (me->stdio_locks && stdio_orphan_locks)
        stdio_orphan_locks(me);
    if (me->dlerror_buffer && dlerror_thread_exit)
        dlerror_thread_exit(me);

    if (--libc.threads_minus_1 == 0)
        libc.need_locks = -1;
    me->prev->next = me->next;
    me->next->prev = me->prev;
    me->prev = me->next = me;

    // The thread-list lock stays held: the kernel clears it (it is this
    // task's clear-child-tid word) and wakes its waiters once the task is
    // gone, so nobody frees this stack while it is still in use.
    if (frees_itself) {
        block_signals(kAllSignals, nullptr);
        if (me->robust_offset)
            sys(__NR_set_robust_list, 0, kRobustListHeadSize);
        __vela_unmap_exit(me->map_base, me->map_size);
    }
    a_store(&me->detach_state, kExited);
    futex_wake(&me->detach_state, 1, true);
    for (;;)
        sys(__NR_exit, 0);
}

} // namespace vela

VELA_EXPORT void pthread_exit(void *result)
{
    vela::thread_exit(result);
}
