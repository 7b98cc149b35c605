/*
 * Forwards to aligned_allocate, which rejects non-power-of-two alignments and sets errno on
 * failure.
 */
#include "alloc/heap.h"

VELA_EXPORT void *aligned_alloc(size_t align, size_t n)
{
    return vela::heap::aligned_allocate(align, n);
}
