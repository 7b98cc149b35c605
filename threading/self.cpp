#include "threading/descriptor.h"
#include <pthread.h>
#include <threads.h>

// The descriptor's address is the thread's handle.
VELA_EXPORT pthread_t pthread_self()
{
    return (pthread_t)vela::self();
}

VELA_EXPORT thrd_t thrd_current()
{
    return (thrd_t)vela::self();
}
