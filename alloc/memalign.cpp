/*
 * Passes both arguments unchanged to aligned_alloc and returns its result.
 */
#include "runtime/base.h"
#include <stdlib.h>

VELA_EXPORT void *memalign(size_t align, size_t n)
{
    return aligned_alloc(align, n);
}
