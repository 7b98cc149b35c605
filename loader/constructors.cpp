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

void call_init(Dso *p)
{
    size_t dyn[kDynSlots];
    decode_dyn_table(p->dynamic, dyn);
    if (dyn[DT_INIT])
        ((void (*)())(p->base + dyn[DT_INIT]))();
    auto *fn = (void (**)())(p->base + dyn[DT_INIT_ARRAY]);
    for (size_t i = 0; dyn[DT_INIT_ARRAY] && i < dyn[DT_INIT_ARRAYSZ] / 4; i++)
        fn[i]();
}

bool has_fini(const Dso *p)
{
    size_t v;
    return find_dyn(p->dynamic, DT_FINI, &v) || find_dyn(p->dynamic, DT_FINI_ARRAY, &v);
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
        if (has_fini(p)) {
            LockGuard g(&fini_lock);
            p->fini_next = ld.fini_head;
            ld.fini_head = p;
        }
        call_init(p);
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
        size_t dyn[kDynSlots];
        decode_dyn_table(p->dynamic, dyn);
        auto *fn = (void (**)())(p->base + dyn[DT_FINI_ARRAY]);
        for (size_t i = dyn[DT_FINI_ARRAY] ? dyn[DT_FINI_ARRAYSZ] / 4 : 0; i--;)
            fn[i]();
        if (dyn[DT_FINI])
            ((void (*)())(p->base + dyn[DT_FINI]))();
    }
}

} // namespace vela
