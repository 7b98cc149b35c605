// vfork as a plain fork: the child gets its own copy of memory, so it may
// do anything a fork child may.  Sharing the caller's stack frame, as a
// real vfork does, cannot be done safely from a C function that returns.
#include "runtime/syscall.h"
#include <unistd.h>

VELA_EXPORT pid_t vfork(void) { return (pid_t)vela::finish_syscall(vela::sys(__NR_fork)); }
