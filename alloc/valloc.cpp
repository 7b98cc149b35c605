/*
 * Exports page-aligned allocation by handing the runtime's page size to memalign.
 */
#include "threading/descriptor.h"
#include <stdlib.h>

VELA_EXPORT void *valloc(size_t n)
{
    return memalign(vela::libc.page_size, n);
}
