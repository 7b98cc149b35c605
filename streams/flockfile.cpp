// Explicit stream locks: flockfile, ftrylockfile, funlockfile.
//
// An explicit lock nests through the lock count and is recorded on the
// holder's locked-stream list, so that a thread exiting with it held can
// leave the stream locked for good rather than free it for whoever next
// receives the same thread id.
#include "streams/file.h"
#include "streams/std_streams.h"
#include "threading/atomic.h"
#include "threading/descriptor.h"
#include <limits.h>

namespace vela {
namespace {

void push_locked(File *f)
{
    Thread *t = self();
    File *head = (File *)t->stdio_locks;
    f->lockcount = 1;
    f->prev_locked = nullptr;
    f->next_locked = head;
    if (head)
        head->prev_locked = f;
    t->stdio_locks = f;
}

} // namespace

void unlist_locked(File *f)
{
    if (f->prev_locked)
        f->prev_locked->next_locked = f->next_locked;
    else
        self()->stdio_locks = f->next_locked;
    if (f->next_locked)
        f->next_locked->prev_locked = f->prev_locked;
    f->prev_locked = f->next_locked = nullptr;
}

void stdio_orphan_locks(Thread *t)
{
    for (File *f = (File *)t->stdio_locks, *next; f; f = next) {
        next = f->next_locked;
        f->prev_locked = f->next_locked = nullptr;
        f->lockcount = 0;
        a_store(&f->lock, kLockWaiters);
    }
    t->stdio_locks = nullptr;
}

void stdio_enable_locking()
{
    File **head = open_list_lock();
    for (File *f = *head; f; f = f->next)
        if (f->lock < 0)
            f->lock = 0;
    open_list_unlock();
    for (int i = 0; i < 3; i++)
        if (File *f = standard_stream(i); f && f->lock < 0)
            f->lock = 0;
}

} // namespace vela

using namespace vela;

VELA_EXPORT int ftrylockfile(FILE *f)
{
    int tid = self()->tid;
    int owner = f->lock;
    if ((owner & ~kLockWaiters) == tid) {
        if (f->lockcount == LONG_MAX)
            return -1;
        f->lockcount++;
        return 0;
    }
    // Explicit locking switches locking on for this stream for good.
    if (owner < 0)
        f->lock = owner = 0;
    if (owner || a_cas(&f->lock, 0, tid))
        return -1;
    push_locked(f);
    return 0;
}

VELA_EXPORT void flockfile(FILE *f)
{
    if (!ftrylockfile(f))
        return;
    lock_stream(f);
    push_locked(f);
}

VELA_EXPORT void funlockfile(FILE *f)
{
    if (f->lockcount == 1) {
        unlist_locked(f);
        f->lockcount = 0;
        unlock_stream(f);
    } else {
        f->lockcount--;
    }
}
