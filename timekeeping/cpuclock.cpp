// The CPU-time clocks of other processes (a thread's: threading/identity.cpp).
#include "runtime/kernel/time.h"
#include "runtime/syscall.h"
#include <errno.h>

namespace vela {

namespace {

// The clock exists when the kernel gives its resolution.
int probe(int id, clockid_t *clk)
{
    KernelTime32 res;
    long r = sys(__NR_clock_getres, id, &res);
    if (r == -EINVAL)
        return ESRCH;
    if (r)
        return (int)-r;
    *clk = id;
    return 0;
}

} // namespace

} // namespace vela

using namespace vela;

VELA_EXPORT int clock_getcpuclockid(pid_t pid, clockid_t *clk) { return probe(cpu_clock_id(pid, false), clk); }
