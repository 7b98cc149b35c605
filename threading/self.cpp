#include "threading/descriptor.h"

VELA_EXPORT void *pthread_self()
{
    return vela::self();
}
VELA_ALIAS(pthread_self, thrd_current);
