// pthread_create: one anonymous mapping per thread holds, from the top
// down, its thread-specific table, its TLS area with the descriptor, its
// stack and its guard, so that a detached thread can free all of its
// memory itself when it ends.

#include "threading/thread.h"
#include "runtime/kernel/auxv.h"
#include "runtime/kernel/memory.h"
#include "streams/file.h"
#include <errno.h>
#include <sys/membarrier.h>

namespace vela {

size_t default_stack_size = kDefaultStackSize, default_guard_size = kDefaultGuardSize;
LibraryRwLock thread_creation_lock;
void *main_tsd[kKeys];

// The program's PT_GNU_STACK size as the loader recorded it (loader/dso.h).
extern size_t program_stack_request __attribute__((weak));

namespace {

// A static program has no loader: its request is read from its program
// headers, once (every reader finds the same value, so a race to store it
// is harmless).
size_t static_stack_request()
{
    static size_t cached = (size_t)-1;
    size_t r = __atomic_load_n(&cached, __ATOMIC_RELAXED);
    if (r != (size_t)-1)
        return r;
    r = 0;
    auto *ph = (const ProgramHeader *)aux_lookup(libc.auxv, kAtPhdr);
    size_t n = ph ? aux_lookup(libc.auxv, kAtPhnum) : 0;
    for (size_t i = 0; i < n; i++)
        if (ph[i].type == kPtGnuStack && ph[i].memsz > r)
            r = ph[i].memsz < kMaxDefaultStack ? ph[i].memsz : kMaxDefaultStack;
    __atomic_store_n(&cached, r, __ATOMIC_RELAXED);
    return r;
}

} // namespace

size_t stack_size_default()
{
    size_t asked = &program_stack_request ? program_stack_request : static_stack_request();
    return asked > default_stack_size ? asked : default_stack_size;
}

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

// The handshake word of a thread whose creator sets its CPU affinity or
// its scheduling before it may run.
enum : int { kSchedNone = 0, kSchedPending = 1, kSchedWaiting = 2, kSchedFailed = 3 };

// Signals 33 (cancellation) and 34 (the all-threads call) must reach every
// thread, the first one included.
constexpr KernelSigset kLibrarySignals = {
    {signal_set_of(kSigCancel).word[0] | signal_set_of(kSigSyncCall).word[0],
     signal_set_of(kSigCancel).word[1] | signal_set_of(kSigSyncCall).word[1]}};

// Starts the thread only if the creator managed to set its affinity and
// scheduling; otherwise ends it before it runs application code.  The
// creator waits for that end on the handshake word, which the kernel then
// clears.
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
// are unblocked, the initial thread gets its thread-specific table, and
// the process registers for the kernel's expedited memory barrier (used
// when new thread-local storage is installed; failure is harmless, the
// barrier then falls back to signals).
// The stream switch is a strong reference on purpose: a weak one would
// not link it into a static program that writes to stdout but never calls
// flockfile, and its streams would stay unlocked.
void become_multi_threaded(Thread *me)
{
    stdio_enable_locking();
    set_signal_mask(SIG_UNBLOCK, &kLibrarySignals, nullptr);
    if (!me->tsd)
        me->tsd = main_tsd;
    sys(__NR_membarrier, MEMBARRIER_CMD_REGISTER_PRIVATE_EXPEDITED, 0);
    libc.multi_threaded = 1;
}

inline size_t page_round(size_t n) { return (n + libc.page_size - 1) & -libc.page_size; }

} // namespace

namespace {

// A new thread's memory: [mem_top - need, mem_top) holds its TLS area and
// thread-specific table, its stack grows down from `top` to `stack_low`,
// and `map` (if not null) is the mapping to free when it ends.
struct ThreadMemory {
    char *map;
    size_t map_size;
    size_t guard;
    char *mem_top, *top, *stack_low;
};

// False when no memory could be mapped.
bool obtain_memory(const ThreadAttr &a, size_t need, ThreadMemory &m)
{
    m = ThreadMemory{};
    if (a.stack_top) {
        // The caller's stack: small TLS needs are carved from its top.
        m.top = (char *)(a.stack_top & -16);
        m.stack_low = (char *)a.stack_top - a.stack_size;
        if (need < kMinStack && need < a.stack_size / 8) {
            m.mem_top = m.top;
            m.top -= need;
            __builtin_memset(m.top, 0, need);
            return true;
        }
        m.map_size = page_round(need);
        long r = map_anonymous(m.map_size, PROT_READ | PROT_WRITE);
        if (is_error(r))
            return false;
        m.map = (char *)r;
        m.mem_top = m.map + m.map_size;
        return true;
    }
    m.guard = page_round(a.guard_size);
    size_t size = page_round(a.stack_size + need);
    m.map_size = m.guard + size;
    if (size < need || m.map_size < m.guard)
        return false;
    long r = map_anonymous(m.map_size, m.guard ? PROT_NONE : PROT_READ | PROT_WRITE);
    if (is_error(r))
        return false;
    m.map = (char *)r;
    if (m.guard) {
        long p = sys(__NR_mprotect, m.map + m.guard, size, PROT_READ | PROT_WRITE);
        if (p && p != -ENOSYS) {
            sys(__NR_munmap, m.map, m.map_size);
            return false;
        }
    }
    m.mem_top = m.map + m.map_size;
    m.stack_low = m.map + m.guard;
    m.top = m.mem_top - need;
    return true;
}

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
    ThreadMemory m;
    if (!obtain_memory(a, need, m)) {
        rw_read_unlock(&thread_creation_lock);
        return EAGAIN;
    }

    Thread *t = build_tls_area(m.mem_top - need);
    t->self = t;
    t->map_base = m.map;
    t->map_size = m.map_size;
    t->stack = m.top;
    t->stack_size = m.top - m.stack_low;
    t->guard_size = m.guard;
    t->tsd = (void **)(m.mem_top - kTsdSize);
    t->locale = &libc.global_locale;
    t->detach_state = a.detached ? kDetached : kJoinable;
    t->robust_head = &t->robust_head;
    t->sysinfo = me->sysinfo;
    t->canary = me->canary;
    t->reserved = me->reserved;

    StartRecord *rec = (StartRecord *)(((uintptr_t)m.top & -4) - sizeof(StartRecord));
    rec->routine = routine;
    rec->arg = arg;
    bool settle = a.explicit_sched || a.affinity;
    rec->handshake = settle ? kSchedPending : kSchedNone;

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
    if (!err && settle) {
        long r = 0;
        if (a.affinity)
            r = sys(__NR_sched_setaffinity, tid, a.affinity_size, a.affinity);
        if (!r && a.explicit_sched) {
            struct sched_param param = {a.priority};
            r = sys(__NR_sched_setscheduler, tid, a.policy, &param);
        }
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
    if (err && m.map)
        sys(__NR_munmap, m.map, m.map_size);
    return err;
}

} // namespace vela

VELA_EXPORT int pthread_create(pthread_t *__restrict thread, const pthread_attr_t *__restrict attr,
                               void *(*start)(void *), void *__restrict arg)
{
    if (attr == vela::kC11Thread)
        attr = nullptr;
    return vela::create_thread(thread, attr, (void *)start, arg);
}
