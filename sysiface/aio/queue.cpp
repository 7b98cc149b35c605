// The map from descriptors to their asynchronous-I/O queues, and the
// close and fork hooks that act on it.
//
// The map has four levels indexed by the descriptor's bytes, most
// significant first: 128 slots at the top (descriptors are not negative),
// 256 below.  Levels are made on demand and never freed, so a reader
// holding the map lock for reading can walk them; a queue is stored and
// cleared only under the lock held for writing.
#include "sysiface/aio/aio.h"
#include "alloc/private.h"
#include "runtime/kernel/auxv.h"
#include "runtime/kernel/files.h"
#include "runtime/kernel/signal.h"
#include "runtime/syscall.h"
#include <errno.h>

namespace vela {

volatile int aio_queue_count;
size_t aio_worker_stack;
volatile int aio_suspend_word;

namespace {

constexpr int kTopSlots = 128;
constexpr int kSlots = 256;
constexpr int kLevels = 4;
// A worker makes one system call and publishes its result: a small stack,
// but room for a signal frame as the kernel says it needs.
constexpr size_t kWorkerStackMin = 6144;
constexpr size_t kWorkerStackSlack = 512;

void **map_root;
LibraryRwLock map_lock;

inline unsigned slot_index(int fd, int level) { return (unsigned)fd >> (8 * (kLevels - 1 - level)) & 0xff; }

// The last level's slot for fd, or null when a level is missing (and not
// made: `make` is only set with the lock held for writing).
AioQueue **find_slot(int fd, bool make)
{
    if (!map_root) {
        if (!make || !(map_root = (void **)private_calloc(kTopSlots, sizeof(void *))))
            return nullptr;
    }
    void **level = map_root;
    for (int i = 0; i < kLevels - 1; i++) {
        void **&next = (void **&)level[slot_index(fd, i)];
        if (!next && (!make || !(next = (void **)private_calloc(kSlots, sizeof(void *)))))
            return nullptr;
        level = next;
    }
    return (AioQueue **)&level[slot_index(fd, kLevels - 1)];
}

} // namespace

AioQueue *get_queue(int fd, bool create, int *err)
{
    if (fd < 0) {
        *err = EBADF;
        return nullptr;
    }
    rw_read_lock(&map_lock);
    AioQueue **slot = find_slot(fd, false);
    if (slot && *slot) {
        AioQueue *q = *slot;
        queue_lock(q);
        rw_read_unlock(&map_lock);
        return q;
    }
    rw_read_unlock(&map_lock);
    if (!create) {
        *err = ENOENT;
        return nullptr;
    }
    if (sys(__NR_fcntl64, fd, F_GETFD) < 0) {
        *err = EBADF;
        return nullptr;
    }
    KernelSigset old;
    block_signals(kAllSignals, &old);
    rw_write_lock(&map_lock);
    if (!aio_worker_stack) {
        size_t want = aux_lookup(libc.auxv, AT_MINSIGSTKSZ) + kWorkerStackSlack;
        aio_worker_stack = want > kWorkerStackMin ? want : kWorkerStackMin;
    }
    AioQueue *q = nullptr;
    slot = find_slot(fd, true);
    if (slot && !(q = *slot) && (q = (AioQueue *)private_calloc(1, sizeof(AioQueue)))) {
        // Zeroed, the mutex and the condition have their default attributes.
        q->fd = fd;
        *slot = q;
        a_inc(&aio_queue_count);
    }
    if (q)
        queue_lock(q);
    rw_write_unlock(&map_lock);
    restore_signals(&old);
    if (!q)
        *err = EAGAIN;
    return q;
}

void release_queue(AioQueue *q)
{
    if (q->refs >= 2) {
        q->refs--;
        queue_unlock(q);
        return;
    }
    // The last reference, unless a request arrives while the map lock is
    // taken: the map lock comes first in the lock order.
    queue_unlock(q);
    KernelSigset old;
    block_signals(kAllSignals, &old);
    rw_write_lock(&map_lock);
    queue_lock(q);
    if (q->refs == 1) {
        *find_slot(q->fd, false) = nullptr;
        a_dec(&aio_queue_count);
        rw_write_unlock(&map_lock);
        queue_unlock(q);
        private_free(q);
    } else {
        q->refs--;
        rw_write_unlock(&map_lock);
        queue_unlock(q);
    }
    restore_signals(&old);
}

// Before close releases fd: its requests are cancelled (waiting for the
// ones that are running), so that no worker acts on a descriptor number
// that may be reused at once.
void aio_close(int fd)
{
    a_barrier();
    if (aio_queue_count)
        aio_cancel_requests(fd, nullptr, true);
}

// Around the kernel fork: -1 before, 0 in the parent after, 1 in the
// child.  Holding the map lock keeps queues from being made or freed
// across the fork.  The child has none of the workers, so its map must
// forget every queue: the levels stay (they are the child's memory too)
// and the old queues are left alone (a worker of the parent may have held
// their mutexes).
void aio_atfork(int who)
{
    if (who < 0) {
        rw_read_lock(&map_lock);
        return;
    }
    if (who == 0) {
        rw_read_unlock(&map_lock);
        return;
    }
    aio_queue_count = 0;
    // The forking thread held the lock for reading; were it held for
    // writing after all, the map could be half changed: forget it all.
    if (map_lock.state < 0) {
        map_root = nullptr;
    } else if (map_root) {
        for (int a = 0; a < kTopSlots; a++) {
            void **l1 = (void **)map_root[a];
            for (int b = 0; l1 && b < kSlots; b++) {
                void **l2 = (void **)l1[b];
                for (int c = 0; l2 && c < kSlots; c++) {
                    void **l3 = (void **)l2[c];
                    if (l3)
                        __builtin_memset(l3, 0, kSlots * sizeof(void *));
                }
            }
        }
    }
    map_lock = LibraryRwLock{};
}

} // namespace vela
