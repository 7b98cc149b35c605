// getauxval: an entry of the auxiliary vector the kernel gave the
// process.  A key it did not give reads 0 with ENOENT, so that a caller
// can tell an absent entry from one whose value is 0.
#include "runtime/kernel/auxv.h"
#include "runtime/syscall.h"
#include "threading/descriptor.h"
#include <errno.h>
#include <sys/auxv.h>

using namespace vela;

VELA_EXPORT unsigned long getauxval(unsigned long key)
{
    if (key != kAtNull && libc.auxv)
        for (const size_t *a = libc.auxv; a[0]; a += 2)
            if (a[0] == key)
                return a[1];
    set_errno(ENOENT);
    return 0;
}
