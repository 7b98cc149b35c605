#include "threading/lock.h"
#include "threading/atomic.h"
#include "threading/descriptor.h"
#include "runtime/syscall.h"
#include <errno.h>

namespace vela {

// The thread-list lock is woken by the kernel with a shared wake when a
// thread it was registered for exits, so it never uses the private flag.
static int thread_list_depth;
static volatile int thread_list_waiters;

void thread_list_lock()
{
    int tid = self()->tid;
    if (thread_list_lock_word == tid) {
        thread_list_depth++;
        return;
    }
    int seen;
    while ((seen = a_cas(&thread_list_lock_word, 0, tid)))
        wait_while(&thread_list_lock_word, &thread_list_waiters, seen, false);
}

void thread_list_unlock()
{
    if (thread_list_depth) {
        thread_list_depth--;
        return;
    }
    a_store(&thread_list_lock_word, 0);
    if (thread_list_waiters)
        futex_wake(&thread_list_lock_word, 1, false);
}

void thread_list_wait_free()
{
    a_barrier();
    int seen = thread_list_lock_word;
    if (seen)
        wait_while(&thread_list_lock_word, &thread_list_waiters, seen, false);
    if (thread_list_waiters)
        futex_wake(&thread_list_lock_word, 1, false);
}

} // namespace vela
