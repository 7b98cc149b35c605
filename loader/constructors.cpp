// Constructors and destructors of modules.  A constructor queue puts every
// module after all of its direct dependencies (depth first, a cycle broken
// where it is met again); __libc_start_main runs the program's before main,
// dlopen runs the queue of the module it opened once the loader lock is
// released, and exit runs the destructors newest first.
//
// The constructor lock guards each module's constructing_thread and
// constructed flag, the destructor list and the exiting flag; its
// condition is a sequence word that every change of them bumps.  No
// constructor runs with the lock held, so a constructor may call dlopen
// (whose queue skips what the calling thread is itself constructing); a
// thread that needs a module another thread is constructing waits for it.

#include "loader/dso.h"
#include "runtime/start.h"
#include "alloc/private.h"
#include "threading/atomic.h"
#include "threading/lock.h"
#include "threading/thread.h"

namespace vela {

volatile int ctor_lock;

namespace {

Dso *builtin_queue[4];
volatile int ctor_seq;  // the condition: bumped on every change
int ctor_waiters;       // threads inside ctor_wait, counted under the lock
bool exiting;

// The constructor and destructor tags of a module.
struct InitFini {
    size_t init, init_array, init_count, fini, fini_array, fini_count;
};

InitFini init_fini(const Dso *p)
{
    const size_t *d = p->dyn;
    InitFini r = {d[DT_INIT], d[DT_INIT_ARRAY], d[DT_INIT_ARRAY] ? d[DT_INIT_ARRAYSZ] / 4 : 0,
                  d[DT_FINI], d[DT_FINI_ARRAY], d[DT_FINI_ARRAY] ? d[DT_FINI_ARRAYSZ] / 4 : 0};
    return r;
}

// Waits for the next change, the lock held on entry and on return.  The
// sequence is read under the lock and bumped under it, so a change made
// between the release and the futex wait ends the wait at once.
void ctor_wait()
{
    int seen = ctor_seq;
    ctor_waiters++;
    unlock(&ctor_lock);
    futex_wait(&ctor_seq, seen, true);
    lock(&ctor_lock);
    ctor_waiters--;
}

// With the lock held: a waiter counted here is either before its futex
// wait, which then sees the new sequence, or in it; with none, start-up
// and dlopen make no wake call.
void ctor_broadcast()
{
    a_inc(&ctor_seq);
    if (ctor_waiters)
        futex_wake(&ctor_seq, kFutexWakeAll, true);
}

} // namespace

bool loader_exiting() { return exiting; }

Dso **build_constructor_queue(Dso *m)
{
    size_t capacity = 1;
    if (m->full_deps_built) {
        for (Dso **d = m->deps; *d; d++)
            capacity++, (*d)->mark = 0;
        m->mark = 0;
    } else {
        capacity = 0;
        for (Dso *p = ld.head; p; p = p->next)
            capacity++, p->mark = 0;
    }
    capacity++;  // the terminator
    Dso **q = m == &app && capacity <= 4 ? builtin_queue
                                         : (Dso **)private_calloc(capacity, sizeof(Dso *));
    if (!q) {
        report("Error allocating constructor queue: %m");
        return nullptr;
    }
    // The stack grows down from the far end of the same array; the queue
    // grows up from the front and can never reach it.
    size_t queued = 0, top = capacity;
    q[--top] = m;
    m->mark = 1;
    m->next_dep_index = 0;
    while (top < capacity) {
        Dso *p = q[top++];
        while (p->deps && p->next_dep_index < p->direct_dep_count) {
            Dso *d = p->deps[p->next_dep_index];
            if (d->mark) {
                p->next_dep_index++;
                continue;
            }
            q[--top] = p;
            p = d;
            p->mark = 1;
            p->next_dep_index = 0;
        }
        q[queued++] = p;
    }
    for (size_t i = queued; i < capacity; i++)
        q[i] = nullptr;
    for (size_t i = 0; i < queued; i++)
        q[i]->mark = 0;
    // A module whose constructor was running in a thread that does not
    // exist in this process (it was forked away) can never be finished.
    for (size_t i = 0; i < queued; i++) {
        Thread *t = q[i]->constructing_thread;
        if (t && t->tid < 0) {
            report("State of %s is inconsistent due to multithreaded fork", q[i]->name);
            free_constructor_queue(q);
            return nullptr;
        }
    }
    return q;
}

void free_constructor_queue(Dso **q)
{
    if (q && q != builtin_queue)
        private_free(q);
}

// Each module's DT_INIT, then its DT_INIT_ARRAY, in queue order.
void run_queue(Dso **q)
{
    Thread *me = self();
    lock(&ctor_lock);
    for (; *q; q++) {
        Dso *p = *q;
        while ((p->constructing_thread && p->constructing_thread != me) || exiting)
            ctor_wait();
        if (p->constructing_thread || p->constructed)
            continue;
        p->constructing_thread = me;
        InitFini t = init_fini(p);
        if (t.fini || t.fini_count) {
            p->fini_next = ld.fini_head;
            ld.fini_head = p;
        }
        unlock(&ctor_lock);
        if (t.init)
            ((void (*)())(p->base + t.init))();
        auto *fn = (void (**)())(p->base + t.init_array);
        for (size_t i = 0; i < t.init_count; i++)
            fn[i]();
        lock(&ctor_lock);
        p->constructing_thread = nullptr;
        p->constructed = 1;
        ctor_broadcast();
    }
    unlock(&ctor_lock);
}

// The start-up queue, from __libc_start_main before main.
void run_constructor_queue()
{
    Dso **q = ld.ctor_queue;
    if (!q)
        return;
    run_queue(q);
    // What start-up allocated before it knew that the program replaces
    // malloc stays where it is.
    if (!malloc_replaced)
        free_constructor_queue(q);
    ld.ctor_queue = nullptr;
}

// From exit, after the atexit handlers: DT_FINI_ARRAY last entry first,
// then DT_FINI, for each constructed module, newest first.  From here on
// dlopen refuses and constructor runs in other threads wait for ever; the
// constructor lock stays held until the process ends.
void run_module_destructors()
{
    rw_write_lock(&loader_lock);
    lock(&ctor_lock);
    exiting = true;
    rw_write_unlock(&loader_lock);
    Thread *me = self();
    for (Dso *p = ld.fini_head; p; p = p->fini_next) {
        while (p->constructing_thread && p->constructing_thread != me)
            ctor_wait();
        if (!p->constructed)
            continue;
        InitFini t = init_fini(p);
        auto *fn = (void (**)())(p->base + t.fini_array);
        for (size_t i = t.fini_count; i--;)
            fn[i]();
        if (t.fini)
            ((void (*)())(p->base + t.fini))();
    }
}

} // namespace vela
