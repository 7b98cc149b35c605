// Comparing threads and the calls that report a constant.
#include "threading/thread.h"
#include <errno.h>

using namespace vela;

// The header's macro is for C; the function is what C++ and &pthread_equal get.
#undef pthread_equal
VELA_EXPORT int pthread_equal(pthread_t a, pthread_t b)
{
    return a == b;
}

VELA_EXPORT int pthread_getcpuclockid(pthread_t t, clockid_t *clock)
{
    *clock = (-thread_of(t)->tid - 1) * (1 << kCpuClockShift) + kThreadCpuClockBits;
    return 0;
}

VELA_EXPORT int pthread_getconcurrency()
{
    return 0;
}

// Every thread is a kernel task: there is no concurrency level to set.
VELA_EXPORT int pthread_setconcurrency(int n)
{
    if (n < 0)
        return EINVAL;
    return n ? EAGAIN : 0;
}
