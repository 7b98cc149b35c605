/*
 * Forwards to private_free, which ignores null and leaves errno unchanged.
 */
#include "alloc/heap.h"

VELA_EXPORT void free(void *p)
{
    vela::private_free(p);
}
