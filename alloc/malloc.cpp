// malloc, alone in its object so that a static program can replace it.
#include "alloc/heap.h"

namespace vela::heap {
// Tells the rest of the allocator that this malloc is the one linked in.
const char malloc_is_ours = 1;
}

VELA_EXPORT void *malloc(size_t n)
{
    return vela::private_malloc(n);
}
