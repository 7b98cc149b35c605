/*
 * Exports an array realloc that fails with ENOMEM, leaving p untouched, when count * size would
 * overflow.
 */
#include "runtime/syscall.h"
#include <errno.h>
#include <stdlib.h>

VELA_EXPORT void *reallocarray(void *p, size_t count, size_t size)
{
    if (size && count > (size_t)-1 / size) {
        vela::set_errno(ENOMEM);
        return nullptr;
    }
    return realloc(p, count * size);
}
