#include "alloc/heap.h"

// The size last requested for p, not the capacity of its slot: what a
// program may use is what it asked for.
VELA_EXPORT size_t malloc_usable_size(void *ptr)
{
    using namespace vela::heap;
    if (!ptr)
        return 0;
    unsigned char *p = (unsigned char *)ptr;
    return requested_size(p, slot_of(p));
}
