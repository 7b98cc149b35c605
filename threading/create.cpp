// pthread_create: one anonymous mapping per thread holds, from the top
// down, its thread-specific table, its TLS area with the descriptor, its
// stack and its guard, so that a detached thread can free all of its
// memory itself when it ends.

#include "threading/thread.h"
#include "runtime/kernel/memory.h"
#include "streams/file.h"
#include <errno.h>

namespace vela {

size_t default_stack_size = kDefaultStackSize, default_guard_size = kDefaultGuardSize;
RwLock thread_creation_lock;
void *main_tsd[kKeys];

// The program's PT_GNU_STACK size as the loader recorded it (loader/dso.h);
// a static program has no loader, and then no request.
extern size_t program_stack_request __attribute__((weak));

size_t stack_size_default()
{
    size_t asked = &program_stack_request ? program_stack_request : 0;
    return asked > default_stack_size ? asked : default_stack_size;
}

// A weak reference: a static program that never names a stream has none
// to switch to locking.
void stdio_enable_locking() __attribute__((weak));

namespace {

// Built at the top of the new thread's stack; the thread reads it before
// running any application code.
struct StartRecord {
    void *routine;
    void *arg;
    volatile int handshake;
    KernelSigset mask;
};
static_assert(sizeof(StartRecord) == 20);

// The explicit-scheduling handshake word.
enum : int { kSchedNone = 0, kSchedPending = 1, kSchedWaiting = 2, kSchedFailed = 3 };

// Signals 33 (cancellation) and 34 (the all-threads call) must reach every
// thread, the first one included.
constexpr KernelSigset kLibrarySignals = {
    {signal_set_of(kSigCancel).word[0] | signal_set_of(kSigSyncCall).word[0],
     signal_set_of(kSigCancel).word[1] | signal_set_of(kSigSyncCall).word[1]}};

// Starts the thread only if the creator managed to set its scheduling;
// otherwise ends it before it runs application code.  The creator waits
// for that end on the handshake word, which the kernel then clears.
void await_scheduling(StartRecord *r)
{
    if (!r->handshake)
        return;
    if (a_cas(&r->handshake, kSchedPending, kSchedWaiting) == kSchedPending)
        while (r->handshake == kSchedWaiting)
            futex_wait(&r->handshake, kSchedWaiting, true);
    if (r->handshake) {
        sys(__NR_set_tid_address, &r->handshake);
        for (;;)
            sys(__NR_exit, 0);
    }
}

int start_posix(void *p)
{
    StartRecord *r = (StartRecord *)p;
    await_scheduling(r);
    auto routine = (void *(*)(void *))r->routine;
    void *arg = r->arg;
    restore_signals(&r->mask);
    thread_exit(routine(arg));
}

int start_c11(void *p)
{
    StartRecord *r = (StartRecord *)p;
    auto routine = (int (*)(void *))r->routine;
    void *arg = r->arg;
    restore_signals(&r->mask);
    thread_exit((void *)(intptr_t)routine(arg));
}

// The process's first thread: streams get real locks, the library signals
// are unblocked, and the initial thread gets its thread-specific table.
void become_multi_threaded(Thread *me)
{
    if (stdio_enable_locking)
        stdio_enable_locking();
    set_signal_mask(SIG_UNBLOCK, &kLibrarySignals, nullptr);
    if (!me->tsd)
        me->tsd = main_tsd;
    libc.multi_threaded = 1;
}

inline size_t page_round(size_t n) { return (n + libc.page_size - 1) & -libc.page_size; }

} // namespace

int create_thread(pthread_t *handle, const pthread_attr_t *attrp, void *routine, void *arg)
{
    if (!libc.threads_possible)
        return ENOSYS;
    Thread *me = self();
    if (!libc.multi_threaded)
        become_multi_threaded(me);
    bool c11 = attrp == kC11Thread;
    ThreadAttr a = {};
    if (attrp && !c11)
        a = *attr_words(attrp);

    rw_read_lock(&thread_creation_lock);
    if (!attrp || c11) {
        a.stack_size = stack_size_default();
        a.guard_size = default_guard_size;
    }
    size_t need = libc.tls_area_size + kTsdSize;
    char *map = nullptr, *mem_top, *top, *stack_low;
    size_t map_size = 0, guard = 0;
    if (a.stack_top) {
        // The caller's stack: small TLS needs are carved from its top.
        top = (char *)(a.stack_top & -16);
        stack_low = (char *)a.stack_top - a.stack_size;
        if (need < kMinStack && need < a.stack_size / 8) {
            mem_top = top;
            top -= need;
            __builtin_memset(top, 0, need);
        } else {
            map_size = page_round(need);
            long r = map_anonymous(map_size, PROT_READ | PROT_WRITE);
            if (is_error(r))
                goto no_memory;
            map = (char *)r;
            mem_top = map + map_size;
        }
    } else {
        guard = page_round(a.guard_size);
        size_t size = page_round(a.stack_size + need);
        map_size = guard + size;
        if (size < need || map_size < guard)
            goto no_memory;
        long r = map_anonymous(map_size, guard ? PROT_NONE : PROT_READ | PROT_WRITE);
        if (is_error(r))
            goto no_memory;
        map = (char *)r;
        if (guard) {
            long p = sys(__NR_mprotect, map + guard, size, PROT_READ | PROT_WRITE);
            if (p && p != -ENOSYS) {
                sys(__NR_munmap, map, map_size);
                goto no_memory;
            }
        }
        mem_top = map + map_size;
        stack_low = map + guard;
        top = mem_top - need;
    }

    {
        Thread *t = build_tls_area(mem_top - need);
        t->self = t;
        t->map_base = map;
        t->map_size = map_size;
        t->stack = top;
        t->stack_size = top - stack_low;
        t->guard_size = guard;
        t->tsd = (void **)(mem_top - kTsdSize);
        t->locale = &libc.global_locale;
        t->detach_state = a.detached ? kDetached : kJoinable;
        t->robust_head = &t->robust_head;
        t->sysinfo = me->sysinfo;
        t->canary = me->canary;
        t->reserved = me->reserved;

        StartRecord *rec = (StartRecord *)(((uintptr_t)top & -4) - sizeof(StartRecord));
        rec->routine = routine;
        rec->arg = arg;
        rec->handshake = a.explicit_sched ? kSchedPending : kSchedNone;

        KernelSigset old;
        block_signals(kApplicationSignals, &old);
        rec->mask = signal_set_without(old, kSigCancel);
        // Stored before the thread can run, so that it may read its own
        // handle from where the caller asked for it.
        *handle = (pthread_t)t;

        thread_list_lock();
        if (libc.threads_minus_1++ == 0)
            libc.need_locks = 1;
        long tid = __vela_clone(c11 ? start_c11 : start_posix, rec, kThreadCloneFlags, rec, &t->tid,
                                (char *)t + kDescriptorSize + kTpBias, &thread_list_lock_word);
        int err = tid < 0 ? EAGAIN : 0;
        if (!err && a.explicit_sched) {
            struct sched_param param = {a.priority};
            long r = sys(__NR_sched_setscheduler, tid, a.policy, &param);
            if (a_swap(&rec->handshake, r ? kSchedFailed : kSchedNone) == kSchedWaiting)
                futex_wake(&rec->handshake, 1, true);
            if (r) {
                err = (int)-r;
                // The kernel clears the word (a shared wake) once the
                // thread has gone.
                while (rec->handshake == kSchedFailed)
                    futex_wait(&rec->handshake, kSchedFailed, false);
            }
        }
        if (!err) {
            t->next = me->next;
            t->prev = me;
            me->next->prev = t;
            me->next = t;
        } else if (--libc.threads_minus_1 == 0) {
            libc.need_locks = 0;
        }
        thread_list_unlock();
        restore_signals(&old);
        rw_read_unlock(&thread_creation_lock);
        if (err && map)
            sys(__NR_munmap, map, map_size);
        return err;
    }

no_memory:
    rw_read_unlock(&thread_creation_lock);
    return EAGAIN;
}

} // namespace vela

VELA_EXPORT int pthread_create(pthread_t *__restrict thread, const pthread_attr_t *__restrict attr,
                               void *(*start)(void *), void *__restrict arg)
{
    if (attr == vela::kC11Thread)
        attr = nullptr;
    return vela::create_thread(thread, attr, (void *)start, arg);
}
