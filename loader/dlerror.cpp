// dlerror and the per-thread message it returns.
//
// Each thread's descriptor holds its last message (a private allocation)
// and a pending flag; dlerror hands the message out once.  When the
// message cannot be allocated the buffer stays null while the flag is set,
// and dlerror returns a fixed text instead.  A thread that exits leaves its
// buffer on a lock-free queue that the next message setter drains: the
// exiting thread holds the thread-list lock, under which the allocator's
// lock must not be taken.

#include "loader/dso.h"
#include "threading/atomic.h"
#include <dlfcn.h>
#include <errno.h>

namespace vela {
namespace {

// Every buffer is at least this long, so that the queue's link word fits.
constexpr size_t kMinBuffer = 5;

// Buffers of exited threads, linked through their first word.
char *volatile orphans;

void free_orphans()
{
    char *p = __atomic_exchange_n(&orphans, nullptr, __ATOMIC_ACQ_REL);
    while (p) {
        char *next;
        mem_copy(&next, p, sizeof next);
        private_free(p);
        p = next;
    }
}

} // namespace

void set_dlerror(const char *fmt, __builtin_va_list ap)
{
    int saved = errno;  // for %m, whatever freeing does to it
    free_orphans();
    Thread *me = self();
    __builtin_va_list again;
    __builtin_va_copy(again, ap);
    // A message that fits where the last one was is written there at once:
    // a program that probes for symbols it may lack gets neither an
    // allocation nor a second formatting per probe.  (The last message's
    // length is a lower bound of its buffer's size.)
    char *buf = me->dlerror_buffer;
    size_t room = buf ? str_len(buf) + 1 : 0;
    errno = saved;
    size_t n = format_message(buf, room, fmt, ap) + 1;
    if (n > room) {
        private_free(buf);
        buf = (char *)private_malloc(n < kMinBuffer ? kMinBuffer : n);
        if (buf) {
            errno = saved;
            format_message(buf, n, fmt, again);
        }
    }
    __builtin_va_end(again);
    me->dlerror_buffer = buf;
    me->flags |= kDlerrorPending;
    errno = saved;
}

void dl_error(const char *fmt, ...)
{
    __builtin_va_list ap;
    __builtin_va_start(ap, fmt);
    set_dlerror(fmt, ap);
    __builtin_va_end(ap);
}

void dlerror_thread_exit(Thread *t)
{
    char *buf = t->dlerror_buffer;
    t->dlerror_buffer = nullptr;
    char *head = orphans;
    do
        mem_copy(buf, &head, sizeof head);
    while (!__atomic_compare_exchange_n(&orphans, &head, buf, true, __ATOMIC_RELEASE,
                                        __ATOMIC_RELAXED));
}

} // namespace vela

using namespace vela;

VELA_EXPORT char *dlerror(void)
{
    Thread *me = self();
    if (!(me->flags & kDlerrorPending))
        return nullptr;
    me->flags &= (uint8_t)~kDlerrorPending;
    if (!me->dlerror_buffer)
        return (char *)"Dynamic linker failed to allocate memory for error message";
    return me->dlerror_buffer;
}
