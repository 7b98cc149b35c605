// The all-threads call: runs one function in every thread of the process
// before it returns, for what the kernel keeps per thread but POSIX
// makes per process (the user and group ids).
#pragma once

#include "runtime/base.h"

namespace vela __attribute__((visibility("hidden"))) {

// Runs f(arg) in every other thread, one at a time, each from a handler of
// signal 34, and then in the caller.  Threads are held in their handlers
// until every one has run it, so no thread runs program code in between.
void call_in_all_threads(void (*f)(void *), void *arg);

} // namespace vela
