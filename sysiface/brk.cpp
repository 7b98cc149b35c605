// The allocator owns the program break, so a program may not move it:
// brk and a non-zero sbrk fail with ENOMEM; sbrk(0) reports the break.
#include "runtime/syscall.h"
#include <errno.h>
#include <unistd.h>

using namespace vela;

VELA_EXPORT int brk(void *) { return (int)set_errno(ENOMEM); }

VELA_EXPORT void *sbrk(intptr_t inc)
{
    if (inc)
        return (void *)set_errno(ENOMEM);
    return (void *)sys(__NR_brk, 0);
}
