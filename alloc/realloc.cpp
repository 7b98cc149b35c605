/*
 * Exports realloc as a thin forward to the allocator's own private_realloc.
 */
#include "alloc/heap.h"

VELA_EXPORT void *realloc(void *p, size_t n)
{
    return vela::private_realloc(p, n);
}
