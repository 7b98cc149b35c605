// dlopen's work in a dynamically linked process: loading the module and
// its dependencies, its full dependency list, its constructor queue, lazy
// deferral, global visibility, relocation, the retry of deferred
// relocations and the TLS of new modules in every live thread; and the
// rollback that leaves the process as it was when any of it fails.

#include "loader/dso.h"
#include "runtime/kernel/memory.h"
#include "runtime/syscall.h"
#include "threading/all_threads.h"
#include "threading/atomic.h"
#include "threading/thread.h"
#include <dlfcn.h>

namespace vela {
namespace {

// What a failed dlopen restores.
struct Snapshot {
    TlsModule *tls_tail;
    size_t tls_count, tls_layout_end, tls_max_align;
    Dso *deferred_head, *search_tail, *tail;
};

Snapshot take_snapshot()
{
    return {ld.tls_tail,      libc.tls_module_count, ld.tls_layout_end, libc.tls_max_align,
            ld.deferred_head, ld.search_tail,        ld.tail};
}

bool in_search_list(const Dso *p) { return p->search_next || p == ld.search_tail; }

void make_global(Dso *p)
{
    if (in_search_list(p))
        return;
    ld.search_tail->search_next = p;
    ld.search_tail = p;
}

// Cuts the global search list after `tail`.
void withdraw_after(Dso *tail)
{
    for (Dso *p = tail->search_next; p;) {
        Dso *next = p->search_next;
        p->search_next = nullptr;
        p = next;
    }
    tail->search_next = nullptr;
    ld.search_tail = tail;
}

void roll_back(const Snapshot &s, Dso **queue)
{
    withdraw_after(s.search_tail);
    for (Dso *p = s.tail->next; p;) {
        Dso *next = p->next;
        if (p->loaded_at_runtime)  // not this library, if it was appended
            discard_module(p);
        p = next;
    }
    s.tail->next = nullptr;
    ld.tail = s.tail;
    free_constructor_queue(queue);
    libc.tls_module_count = s.tls_count;
    ld.tls_layout_end = s.tls_layout_end;
    libc.tls_max_align = s.tls_max_align;
    ld.tls_tail = s.tls_tail;
    if (s.tls_tail)
        s.tls_tail->next = nullptr;
    else
        libc.tls_list = nullptr;
    ld.deferred_head = s.deferred_head;
}

// Extends m's deps array to every direct and indirect dependency,
// breadth first, each once: the scope dlsym searches for m's handle.
bool build_full_deps(Dso *m)
{
    size_t modules = 0;
    for (Dso *p = ld.head; p; p = p->next)
        modules++;
    size_t direct = 0;
    while (m->deps && m->deps[direct])
        direct++;
    // An array of this run is resized in place; one from start-up may be a
    // static one, or from before the loader knew whether malloc is the
    // program's, and is left as it is.
    Dso **deps;
    if (m->loaded_at_runtime) {
        deps = (Dso **)private_realloc(m->deps, (modules + 1) * sizeof(Dso *));
    } else {
        deps = (Dso **)private_malloc((modules + 1) * sizeof(Dso *));
        if (deps)
            mem_copy(deps, m->deps, direct * sizeof(Dso *));
    }
    if (!deps) {
        report("Error recording dependencies for %s", m->name);
        return false;
    }
    m->mark = 1;
    for (size_t i = 0; i < direct; i++)
        deps[i]->mark = 1;
    size_t n = direct;
    for (size_t i = 0; i < n; i++) {
        Dso *d = deps[i];
        for (size_t j = 0; j < d->direct_dep_count; j++) {
            Dso *e = d->deps[j];
            if (!e->mark) {
                e->mark = 1;
                deps[n++] = e;
            }
        }
    }
    deps[n] = nullptr;
    m->mark = 0;
    for (size_t i = 0; i < n; i++)
        deps[i]->mark = 0;
    m->deps = deps;
    m->full_deps_built = 1;
    return true;
}

// Gives every live thread a block of each module loaded with TLS since the
// count was old_count, and a DTV long enough to reach them.  Thread
// creation is held off, so the threads are those the new modules reserved
// room for when they were loaded.
void install_tls(size_t old_count)
{
    size_t count = libc.tls_module_count;
    Dso *owner = nullptr;  // the module of the last TLS id owns the DTVs
    for (Dso *p = ld.head; p; p = p->next)
        if (p->tls_id == count)
            owner = p;
    size_t stride = count + 1;

    KernelSigset old;
    block_signals(kApplicationSignals, &old);
    thread_list_lock();
    Thread *me = self();
    uintptr_t *dtvs = owner->new_dtv;
    size_t i = 0;
    Thread *t = me;
    do {
        uintptr_t *d = dtvs + i++ * stride;
        mem_copy(d, t->dtv, (old_count + 1) * sizeof *d);
        d[0] = count;
        t = t->next;
    } while (t != me);
    for (Dso *p = ld.head; p; p = p->next) {
        if (p->tls_id <= old_count)
            continue;
        unsigned char *mem = p->new_tls;
        size_t align = p->tls.align;
        i = 0;
        do {
            // The reservation is zeroed: only the image is copied.
            unsigned char *block = mem + (((uintptr_t)p->tls.image - (uintptr_t)mem) & (align - 1));
            mem_copy(block, p->tls.image, p->tls.image_size);
            dtvs[i * stride + p->tls_id] = (uintptr_t)block + kDtvBias;
            mem += p->tls.block_size + align;
            t = t->next;
            i++;
        } while (t != me);
    }
    // Every thread is to see the new DTVs' contents before it can see a
    // pointer to one.  (The first thread creation registered the process
    // for the kernel's barrier; where the kernel has none, the barrier is
    // signalled to each thread.)
    a_barrier();
    expedited_barrier_locked();
    i = 0;
    do {
        t->dtv = dtvs + i++ * stride;
        t = t->next;
    } while (t != me);
    thread_list_unlock();
    restore_signals(&old);
}

void debugger_state(int state)
{
    debug_record.state = state;
    _dl_debug_state();
}

// dlopen's steps after the snapshot: the module, or null once anything
// was reported (the caller rolls back).  `queue` receives the constructor
// queue when one was built.
Dso *load_and_link(const char *file, int mode, const Snapshot &s, Dso **&queue)
{
    ld.noload = (mode & RTLD_NOLOAD) != 0;
    Dso *m = load_library(file, &app);
    ld.noload = 0;
    if (!m) {
        if (mode & RTLD_NOLOAD)
            dl_error("Library %s is not already loaded", file);
        else
            dl_error("Error loading shared library %s: %m", file);
        return nullptr;
    }
    load_dependencies(m);
    if (ld.open_failed || (!m->full_deps_built && !build_full_deps(m)))
        return nullptr;
    lock(&ctor_lock);
    bool constructed = m->constructed;
    unlock(&ctor_lock);
    if (!constructed && !(queue = build_constructor_queue(m)))
        return nullptr;
    if ((mode & RTLD_LAZY) && !m->relocated) {
        if (prepare_deferral(m))
            return nullptr;
        for (Dso **d = m->deps; *d; d++)
            if (!(*d)->relocated && prepare_deferral(*d))
                return nullptr;
    }
    // A new module and its scope are global while they are relocated, so
    // that they bind to each other; only RTLD_GLOBAL keeps them so.
    if (!m->relocated || (mode & RTLD_GLOBAL)) {
        make_global(m);
        for (Dso **d = m->deps; *d; d++)
            make_global(*d);
    }
    if (!m->relocated) {
        relocate_all(m);
        if (ld.open_failed)
            return nullptr;
    }
    if (!(mode & RTLD_GLOBAL))
        withdraw_after(s.search_tail);
    retry_deferred();
    finish_tls_layout(ld.tls_layout_end);
    if (libc.tls_module_count != s.tls_count)
        install_tls(s.tls_count);
    return m;
}

} // namespace

// dlopen of a file (the public entry has handled a null name).
void *open_module(const char *file, int mode)
{
    CancelOff no_cancel;
    rw_write_lock(&loader_lock);
    rw_write_lock(&thread_creation_lock);
    debugger_state(1);

    Dso *m = nullptr;
    Dso **queue = nullptr;
    ld.open_failed = 0;
    if (loader_exiting()) {
        dl_error("Cannot dlopen while program is exiting.");
    } else {
        Snapshot s = take_snapshot();
        m = load_and_link(file, mode, s, queue);
        if (!m) {
            roll_back(s, queue);
            queue = nullptr;
        }
    }

    debugger_state(0);
    rw_write_unlock(&thread_creation_lock);
    if (m)
        generation++;
    rw_write_unlock(&loader_lock);
    // With no loader lock held: a constructor may call dlopen itself.
    if (queue) {
        run_queue(queue);
        free_constructor_queue(queue);
    }
    return m;
}

// fork: no other thread is inside the loader or a constructor run while
// the process is copied.  who < 0 before, otherwise after (either side).
void loader_atfork(int who)
{
    if (who < 0) {
        rw_write_lock(&loader_lock);
        lock(&ctor_lock);
    } else {
        unlock(&ctor_lock);
        rw_write_unlock(&loader_lock);
    }
}

} // namespace vela
