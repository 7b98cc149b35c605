// The lock fast path of the single-byte functions (getc, putc and their
// relatives).  With locking off, or the lock already ours, the byte is
// handled directly.  Otherwise one compare-and-swap marks the stream busy
// with a value that is no thread id, and one exchange releases it; only
// when that fails does the byte wait for the full stream lock.
#pragma once

#include "streams/file.h"
#include "threading/atomic.h"
#include "threading/descriptor.h"
#include "threading/lock.h"

namespace vela __attribute__((visibility("hidden"))) {

constexpr int kTidMask = 0x3fffffff;

template <class Op> VELA_NOINLINE int locked_byte_op(File *f, Op op)
{
    if (a_cas(&f->lock, 0, kLockBusyByte))
        lock_stream(f);
    int r = op();
    if (a_swap(&f->lock, 0) & kLockWaiters)
        futex_wake(&f->lock, 1, true);
    return r;
}

template <class Op> inline int byte_op(File *f, Op op)
{
    int l = f->lock;
    if (l < 0 || (l & kTidMask) == self()->tid)
        return op();
    return locked_byte_op(f, op);
}

} // namespace vela
