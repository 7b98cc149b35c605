// The all-threads call: runs one function in every thread of the process
// before it returns, for what the kernel keeps per thread but POSIX
// makes per process (the user and group ids).
#pragma once

#include "runtime/syscall.h"
#include <sys/membarrier.h>

namespace vela __attribute__((visibility("hidden"))) {

// Runs f(arg) in every other thread, one at a time, each from a handler of
// signal 34, and then in the caller.  Threads are held in their handlers
// until every one has run it, so no thread runs program code in between.
void call_in_all_threads(void (*f)(void *), void *arg);

// A memory barrier in every thread: each other thread is sent signal 34
// and has entered its handler (and so passed a full barrier) before this
// returns.  The stand-in for membarrier's private expedited command on
// kernels without it.  The caller holds the thread-list lock with the
// application signals blocked.
void barrier_in_other_threads();

// The private expedited barrier, for callers that hold the thread-list
// lock (installing new thread-local storage): the kernel's when it has
// one, else the signalled stand-in.
inline void expedited_barrier_locked()
{
    if (sys(__NR_membarrier, MEMBARRIER_CMD_PRIVATE_EXPEDITED, 0))
        barrier_in_other_threads();
}

} // namespace vela
