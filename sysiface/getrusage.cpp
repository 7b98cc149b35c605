// Resource usage; the record's widening is sysiface/rusage.h's.
#include "runtime/syscall.h"
#include "sysiface/rusage.h"

using namespace vela;

VELA_EXPORT int __getrusage_time64(int who, struct rusage *ru)
{
    long r = sys(__NR_getrusage, who, kernel_rusage(ru));
    if (!r)
        widen_rusage(ru);
    return (int)finish_syscall(r);
}
