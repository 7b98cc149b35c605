// Constructors and destructors of the modules loaded at start-up: the
// queue puts every module after all of its direct dependencies (depth
// first, a cycle broken where it is met again), __libc_start_main runs it
// before main, and exit runs the destructors newest first.

#include "loader/dso.h"
#include "runtime/start.h"
#include "alloc/private.h"
#include "threading/lock.h"

namespace vela {
namespace {

Dso *builtin_queue[4];
volatile int fini_lock;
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

} // namespace

Dso **build_constructor_queue(Dso *m)
{
    size_t capacity = 1;
    if (m->full_deps_built) {
        for (Dso **d = m->deps; *d; d++)
            capacity++, (*d)->mark = 0;
        capacity++;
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
    return q;
}

// Runs the start-up queue (from __libc_start_main, before main): each
// module's DT_INIT, then its DT_INIT_ARRAY, dependencies first.
void run_constructor_queue()
{
    Dso **q = ld.ctor_queue;
    if (!q)
        return;
    for (; *q; q++) {
        Dso *p = *q;
        if (p->constructed || p->constructing_thread)
            continue;
        p->constructing_thread = self();
        InitFini t = init_fini(p);
        if (t.fini || t.fini_count) {
            LockGuard g(&fini_lock);
            p->fini_next = ld.fini_head;
            ld.fini_head = p;
        }
        if (t.init)
            ((void (*)())(p->base + t.init))();
        auto *fn = (void (**)())(p->base + t.init_array);
        for (size_t i = 0; i < t.init_count; i++)
            fn[i]();
        p->constructing_thread = nullptr;
        p->constructed = 1;
    }
    if (ld.ctor_queue != builtin_queue && !malloc_replaced)
        private_free(ld.ctor_queue);
    ld.ctor_queue = nullptr;
}

// From exit, after the atexit handlers: DT_FINI_ARRAY last entry first,
// then DT_FINI, for each constructed module, newest first.
void run_module_destructors()
{
    lock(&fini_lock);
    exiting = true;
    for (Dso *p = ld.fini_head; p; p = p->fini_next) {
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
