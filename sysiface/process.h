// Process creation shared by fork, posix_spawn and system.
#pragma once

#include "runtime/base.h"

namespace vela __attribute__((visibility("hidden"))) {

// The raw fork with the child's library fix-ups (one thread, its id, the
// thread-list lock free) and no handlers: the pid, 0 in the child, or a
// negative error number.
long fork_raw();

// What a new process that copies the calling thread fixes first, before
// any other code of the library runs in it (called with signals blocked
// and the abort lock held, as the parent held them).
void fork_child_fixups();

// execvpe without touching errno: returns only on failure, with a
// negative error number.
long exec_search(const char *file, char *const argv[], char *const envp[]);

} // namespace vela
