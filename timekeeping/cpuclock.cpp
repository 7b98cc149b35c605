// The CPU-time clocks of other processes and threads.
#include "runtime/kernel/time.h"
#include "runtime/syscall.h"
#include "threading/descriptor.h"
#include <errno.h>
#include <pthread.h>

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

VELA_EXPORT int pthread_getcpuclockid(pthread_t t, clockid_t *clk)
{
    return probe(cpu_clock_id(((Thread *)t)->tid, true), clk);
}
