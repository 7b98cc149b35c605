// rename.
#include "runtime/syscall.h"

using namespace vela;

// Makes one rename system call and passes its result through finish_syscall.
VELA_EXPORT int rename(const char *old, const char *name)
{
    return (int)finish_syscall(sys(__NR_rename, old, name));
}
