// Stream locks.
//
// The lock word holds the owner's thread id; kLockWaiters added means a
// thread may be sleeping on it.  Recursion through library paths (printf
// calling the block writer, puts calling fputs) is detected by comparing
// with our own id, so the inner acquire reports that it took nothing and
// the matching release is skipped.
#include "streams/file.h"
#include "threading/atomic.h"
#include "threading/descriptor.h"
#include "threading/lock.h"

namespace vela {

int lock_stream(File *f)
{
    int tid = self()->tid;
    if ((f->lock & ~kLockWaiters) == tid)
        return 0;
    if (a_cas(&f->lock, 0, tid) == 0)
        return 1;
    for (;;) {
        int seen = a_cas(&f->lock, 0, tid | kLockWaiters);
        if (seen == 0)
            return 1;
        if (!(seen & kLockWaiters)) {
            if (a_cas(&f->lock, seen, seen | kLockWaiters) != seen)
                continue;
            seen |= kLockWaiters;
        }
        futex_wait(&f->lock, seen, true);
    }
}

void unlock_stream(File *f)
{
    if (a_swap(&f->lock, 0) & kLockWaiters)
        futex_wake(&f->lock, 1, true);
}

int initial_lock_word()
{
    return libc.multi_threaded ? 0 : -1;
}

} // namespace vela
